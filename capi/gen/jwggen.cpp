// jwggen: writes the C record structs of <JwwGaibu/jwg.h> (jwg_records.h), the
// Python records (ctypes) and the C# structs from the description of the kinds
// and fields, by the layout rules of Layout.h. Adding a field to a description
// and rerunning this changes all three.
//   jwggen ROOT   writes ROOT/include/JwwGaibu/jwg_records.h,
//                 ROOT/bindings/python/jwwgaibu/_records.py,
//                 ROOT/bindings/dotnet/JwwGaibu.Records.cs
#include "Layout.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace JwgCapi;

const char* const kRegenerate = "cmake --build build/default --target jwg_generate";

// How one member type is written in each language.
struct TDecl {
  std::string c, py, cs; // the type (for arrays: the element's)
  size_t count = 0;      // elements of a fixed table, 0 for one value
  bool isBool = false, isString = false;
};

// The span type of a list of E ("Int32", "Str", a record's name).
std::string SpanName(const std::string& element) { return element + "Span"; }

template <class M> struct TDeclOf;
template <> struct TDeclOf<int32_t> {
  static TDecl Get() { return {"int32_t", "ctypes.c_int32", "int"}; }
  static std::string Element() { return "Int32"; }
};
template <> struct TDeclOf<bool> {
  static TDecl Get() {
    TDecl d{"int32_t", "ctypes.c_int32", "int"};
    d.isBool = true;
    return d;
  }
};
template <> struct TDeclOf<double> {
  static TDecl Get() { return {"double", "ctypes.c_double", "double"}; }
};
template <> struct TDeclOf<std::u16string> {
  static TDecl Get() {
    TDecl d{"jwg_str", "Str", "Str"};
    d.isString = true;
    return d;
  }
  static std::string Element() { return "Str"; }
};
template <CRecord R> struct TDeclOf<R> {
  static TDecl Get() {
    return {std::string("jwg_") + TCName<R>::name, TCName<R>::name, TCName<R>::name};
  }
  static std::string Element() { return TCName<R>::name; }
};
template <class T, size_t N> struct TDeclOf<T[N]> {
  static TDecl Get() {
    TDecl d = TDeclOf<T>::Get();
    d.count = N;
    return d;
  }
};
template <class T> struct TDeclOf<std::vector<T>> {
  static TDecl Get() {
    const std::string s = SpanName(TDeclOf<T>::Element());
    return {"jwg_" + s, s, s};
  }
};

template <class M> struct TIsVector : std::false_type {};
template <class T> struct TIsVector<std::vector<T>> : std::true_type { using element = T; };

struct TOutputs {
  std::ostringstream c, py, cs;
  std::set<std::string> spans;
};

template <class T> void EmitSpan(TOutputs& out) {
  const std::string e = TDeclOf<T>::Element();
  const std::string s = SpanName(e);
  if (!out.spans.insert(s).second) return;
  const TDecl d = TDeclOf<T>::Get();
  out.c << "/* A list: n elements from p (p may be null when n is 0). */\n"
        << "typedef struct jwg_" << s << " {\n  const " << d.c << "* p;\n  int32_t n;\n"
        << "  int32_t reserved;\n} jwg_" << s << ";\n\n";
  out.py << "class " << s << "(ctypes.Structure):\n"
         << "    _fields_ = [(\"p\", ctypes.POINTER(" << d.py << ")), (\"n\", ctypes.c_int32),"
         << " (\"reserved\", ctypes.c_int32)]\n\n\n";
  out.cs << "    /// <summary>A list: n elements of " << d.cs << " from p.</summary>\n"
         << "    [StructLayout(LayoutKind.Sequential)]\n"
         << "    public struct " << s
         << " { public IntPtr p; public int n; public int reserved; }\n\n";
}

template <class R> void EmitRecord(TOutputs& out) {
  const std::string name = TCName<R>::name;
  // The lists' element types first.
  ForEachField<R>([&](const auto& f) {
    using M = FieldType<decltype(f)>;
    if constexpr (TIsVector<M>::value) EmitSpan<typename TIsVector<M>::element>(out);
  });
  std::ostringstream c, py, cs, bools, strings;
  size_t at = 0, i = 0, pads = 0;
  auto pad = [&] {
    const std::string p = "pad" + std::to_string(pads++);
    c << "  int32_t " << p << ";\n";
    py << "        (\"" << p << "\", ctypes.c_int32),\n";
    cs << "        public int " << p << ";\n";
    at += 4;
  };
  ForEachField<R>([&](const auto& f) {
    using M = FieldType<decltype(f)>;
    const TDecl d = TDeclOf<M>::Get();
    if (TLayout<R>::Offset(i) != at) pad();
    const std::string n = f.name;
    if (d.count) {
      c << "  " << d.c << " " << n << "[" << d.count << "];"
        << (f.fromOne ? " /* indexed from 1; element 0 unused */" : "") << "\n";
      py << "        (\"" << n << "\", " << d.py << " * " << d.count << "),\n";
      cs << "        [MarshalAs(UnmanagedType.ByValArray, SizeConst = " << d.count << ")]\n"
         << "        public " << d.cs << "[] " << n << ";\n";
    } else {
      c << "  " << d.c << " " << n << ";" << (d.isBool ? " /* 0 or 1 */" : "") << "\n";
      py << "        (\"" << n << "\", " << d.py << "),\n";
      cs << "        public " << d.cs << " " << n << ";\n";
    }
    if (d.isBool) bools << "\"" << n << "\", ";
    if (d.isString) strings << "\"" << n << "\", ";
    at = TLayout<R>::Offset(i) + TCType<M>::size;
    ++i;
  });
  if (at != TLayout<R>::size) pad();
  out.c << "/* " << TLayout<R>::size << " bytes */\ntypedef struct jwg_" << name << " {\n"
        << c.str() << "} jwg_" << name << ";\n\n";
  out.py << "class " << name << "(ctypes.Structure):\n"
         << "    \"\"\"" << TLayout<R>::size << " bytes.\"\"\"\n"
         << "    _fields_ = [\n"
         << py.str() << "    ]\n"
         << "    bools = (" << bools.str() << ")\n"
         << "    strings = (" << strings.str() << ")\n\n\n";
  out.cs << "    /// <summary>" << TLayout<R>::size << " bytes.</summary>\n"
         << "    [StructLayout(LayoutKind.Sequential)]\n"
         << "    public struct " << name << "\n    {\n"
         << cs.str() << "    }\n\n";
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream f(path, std::ios::binary);
  f << text;
  f.close();
  if (!f) {
    std::fprintf(stderr, "jwggen: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: jwggen ROOT\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  TOutputs out;
  const std::string notice =
      std::string("Generated by jwggen (capi/gen/jwggen.cpp) from the description of the "
                  "kinds and fields\n(include/JwwGaibu/EntKinds.h): do not edit. To "
                  "regenerate:\n  ") +
      kRegenerate + "\n";
  auto commented = [&](const char* mark) {
    std::string s, line;
    std::istringstream in(notice);
    while (std::getline(in, line)) s += std::string(mark) + line + "\n";
    return s;
  };

  std::string cNotice = commented("   ");
  cNotice.replace(0, 3, "/* ");
  out.c
      << cNotice << "\n"
      << "   The records of the model as C structs, by these rules (the same on every 64-bit\n"
      << "   system and in every language): an Integer is int32_t, a Boolean int32_t (0 or 1),\n"
      << "   a Double double; a string is jwg_str; a list {const T* p; int32_t n; int32_t\n"
      << "   reserved}; a double, a string, a list and a record start at a multiple of 8 bytes,\n"
      << "   with a padding field int32_t padN where an int32_t would leave a gap; every struct\n"
      << "   ends padded to a multiple of 8. Include <JwwGaibu/jwg.h>, not this header. */\n"
      << "#ifndef JWG_RECORDS_H\n#define JWG_RECORDS_H\n\n#include <stdint.h>\n\n"
      << "/* A string: n bytes of UTF-8 from p, followed by a 0 byte (which n does not count).\n"
      << "   A lone surrogate, which the host's texts can hold, is written as its three-byte\n"
      << "   form (WTF-8), so that it comes back unchanged when the string is passed in again. */\n"
      << "typedef struct jwg_str {\n  const char* p;\n  int32_t n;\n  int32_t reserved;\n} "
         "jwg_str;\n\n";
  out.py << commented("# ")
         << "\"\"\"The records of the model as ctypes structures, laid out as the C structs of\n"
         << "<JwwGaibu/jwg.h>. Each record class lists its Boolean fields (int32 0 or 1) in bools "
            "and\n"
         << "its string fields (Str: UTF-8 bytes, lone surrogates as WTF-8) in strings.\"\"\"\n\n"
         << "import ctypes\n\n\n"
         << "class Str(ctypes.Structure):\n"
         << "    _fields_ = [(\"p\", ctypes.c_void_p), (\"n\", ctypes.c_int32), (\"reserved\", "
            "ctypes.c_int32)]\n\n\n";
  out.cs << commented("// ")
         << "// The records of the model as C# structs, laid out as the C structs of "
            "<JwwGaibu/jwg.h>\n"
         << "// (a Boolean is an int, 0 or 1; a string a Str of UTF-8 bytes).\n"
         << "using System;\nusing System.Runtime.InteropServices;\n\nnamespace JwwGaibu\n{\n"
         << "    /// <summary>A string: n bytes of UTF-8 from p (lone surrogates as "
            "WTF-8).</summary>\n"
         << "    [StructLayout(LayoutKind.Sequential)]\n"
         << "    public struct Str { public IntPtr p; public int n; public int reserved; }\n\n";

#define JWG_EMIT(Cpp_, C_) EmitRecord<Cpp_>(out);
  JWG_C_RECORDS(JWG_EMIT)
#undef JWG_EMIT

  // The kinds: number, name, count's name and record.
  std::ostringstream cEnum, cTable, pyTable, csConst;
  ForEachKind([&](auto kind) {
    using K = decltype(kind);
    static_assert(CRecord<typename K::Rec>, "every kind's record has a C name in Layout.h");
    const std::string rec = TCName<typename K::Rec>::name;
    cEnum << "  jwg_k" << K::name << " = " << K::yn << ",\n";
    cTable << "  X(" << K::yn << ", " << K::name << ", " << K::countName << ", jwg_" << rec
           << ") \\\n";
    pyTable << "    (" << K::yn << ", \"" << K::name << "\", \"" << K::countName << "\", " << rec
            << "),\n";
    csConst << "        public const int " << K::name << " = " << K::yn << ";\n";
  });
  out.c << "/* The entity kinds: their numbers (jwg_EntNo's yn) and records. */\n"
        << "enum {\n"
        << cEnum.str() << "};\n\n"
        << "/* X(number, array's name, count's name, record) for every kind, in the order of the "
           "numbers. */\n"
        << "#define JWG_ENT_KINDS(X) \\\n"
        << cTable.str() << "\n\n"
        << "#endif /* JWG_RECORDS_H */\n";
  out.py << "# (number, array's name, count's name, record) for every kind, in the order of the "
            "numbers.\n"
         << "KINDS = (\n"
         << pyTable.str() << ")\n";
  out.cs << "    /// <summary>The entity kinds' numbers (EntNo.yn).</summary>\n"
         << "    public static class Kinds\n    {\n"
         << csConst.str() << "    }\n}\n";

  bool ok = WriteFile(root / "include/JwwGaibu/jwg_records.h", out.c.str());
  ok = WriteFile(root / "bindings/python/jwwgaibu/_records.py", out.py.str()) && ok;
  ok = WriteFile(root / "bindings/dotnet/JwwGaibu.Records.cs", out.cs.str()) && ok;
  return ok ? 0 : 1;
}
