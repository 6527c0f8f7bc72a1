// The C# binding against the C++ library, run by dotnet_test.sh under Mono:
//   mono ModelTest.exe dump FILE        prints every record of every kind, the header
//                                       values and the order list, for jwcdump's JSON
//                                       to be compared with (compare_dump.py)
//   mono ModelTest.exe check SOURCE_DIR WRITER_SCRIPT WORK_DIR
//                                       the commands written as the C++ writer writes
//                                       them, texts round trip, failures raise
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Text;
using JwwGaibu;

static class ModelTest
{
    static int failures = 0;

    static void Expect(bool ok, string what)
    {
        if (ok) return;
        Console.Error.WriteLine("FAIL: " + what);
        ++failures;
    }

    // --- dump ---------------------------------------------------------------------
    static string Value(object v)
    {
        if (v is double) return ((double)v).ToString("R", CultureInfo.InvariantCulture);
        if (v is string)
        {
            var s = new StringBuilder("\"");
            foreach (char c in (string)v) s.Append(c < 0x80 && c != '"' && c != '\\' && c >= 0x20 ? c.ToString() : "\\u" + ((int)c).ToString("x4"));
            return s.Append('"').ToString();
        }
        if (v is bool) return (bool)v ? "true" : "false";
        return Convert.ToString(v, CultureInfo.InvariantCulture);
    }

    static void DumpRecord(TextWriter o, string path, object rec)
    {
        foreach (var f in rec.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance))
        {
            if (f.Name.StartsWith("pad")) continue;
            object v = f.GetValue(rec);
            if (v is Str) o.WriteLine(path + "." + f.Name + "\t" + Value(Jwg.Text((Str)v)));
            else if (v is int || v is double) o.WriteLine(path + "." + f.Name + "\t" + Value(v));
            else DumpRecord(o, path + "." + f.Name, v);
        }
    }

    static void DumpArray(TextWriter o, string name, Array a, int from)
    {
        o.WriteLine(name + "\t#" + (a.Length - from));
        for (int i = from; i < a.Length; ++i)
        {
            object v = a.GetValue(i);
            if (v is int || v is double || v is string || v is bool) o.WriteLine(name + "[" + (i - from) + "]\t" + Value(v));
            else DumpRecord(o, name + "[" + (i - from) + "]", v);
        }
    }

    static void Dump(string file)
    {
        var o = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        using (var jg = Jwg.Open(file))
        {
            foreach (var p in typeof(Model).GetProperties())
            {
                if (p.Name == "Header" || p.Name == "writer" || p.Name == "t_Mem") continue;
                object v = p.GetValue(jg, null);
                // Mojisyu and RGB are indexed from 1, as in C++; jwcdump prints from 1.
                int from = p.Name == "Mojisyu" || p.Name == "RGB" ? 1 : 0;
                if (v is Array) DumpArray(o, p.Name, (Array)v, from);
                else o.WriteLine(p.Name + "\t" + Value(v));
            }
            DumpRecord(o, "writer", jg.writer);
        }
        o.Flush();
    }

    // --- check --------------------------------------------------------------------
    static byte[] CppAnswer(string writerScript, string input, string output)
    {
        var run = Process.Start(new ProcessStartInfo(writerScript, "\"" + input + "\" \"" + output + "\"") { UseShellExecute = false });
        run.WaitForExit();
        Expect(run.ExitCode == 0, "writer_script on " + input);
        return File.ReadAllBytes(output);
    }

    // The script of tests/bindings/writer_script.cpp, call for call.
    static void Script(Model jg)
    {
        jg.S_Init();
        jg.S_Comment("コメント 😀");
        jg.SendMem("bz");
        jg.S_Area();
        jg.S_LGrp(3);
        jg.S_Lay(12);
        jg.S_Col(4, 0);
        jg.S_Ltp(2, 1);
        jg.S_Wid(3);
        jg.S_Mjs(2, 3.5, 3.25, 0.5, 6, 1);
        jg.S_Mbs(1);
        jg.S_Font("ＭＳ ゴシック");
        jg.S_PCol(5, 0);
        jg.S_SCol(7);
        jg.S_SColRGB(1, 2, 3);
        jg.S_Attr(3);
        jg.S_Attr(1, 0, 1, 0, 1);
        jg.S_Line(0.5, -1.25, 100, 200.125);
        jg.S_PLineStart();
        jg.S_PLineSet(0, 0, 10, 0);
        jg.S_PLineSet(10, 0, 10, 10);
        jg.S_PLine();
        jg.S_PLineEnd();
        jg.S_PLineReset();
        jg.S_Ten(1, 2);
        jg.S_Mark(3, 4, 1.5, 45, 2);
        jg.S_Circle(5, 6, 7);
        jg.S_Arc(5, 6, 7, 10, 80, 0.5, 30);
        jg.S_Text(0, 1, 2, 1, 1, "平面図 😀 A-1");
        jg.S_Text(2, 1, 2, 0, 1, "縦");
        jg.S_Dim(0, 0, 100, 0, 50, 5, 1, 0, "100");
        jg.S_Solid2(0, 0, 10, 0);
        jg.S_Solid3(0, 0, 10, 0, 10, 10);
        jg.S_Solid4(0, 0, 10, 0, 10, 10, 0, 10);
        jg.S_SolidC(1, 2, 3, 1, 0, 0, 360, 1);
        jg.S_SolidD(1, 2, 3, 0.5, 15, 0, 180, 2);
        jg.S_SolidO(1, 2, 3, 1, 0, 0, 360, 1.5);
        jg.S_SolidG(1, 2, 3, 1, 0, 90, 270, 1.5);

        jg.A_LGrp(2);
        jg.A_Lay(4);
        jg.A_Col(3, 0);
        jg.A_Ltp(1, 0);
        jg.A_Wid(2);
        jg.A_Mjs(3, 4, 4, 0.5, 2, 0);
        jg.A_Mbs(0);
        jg.A_Font("ＭＳ 明朝");
        jg.A_PCol(2, 0);
        jg.A_SCol(4);
        jg.A_SColRGB(10, 20, 30);
        jg.A_Attr(0);
        var at = new EntAttr { LGrp = 1, Lay = 2, Col = 6, Ltp = 1, Wid = 1 };
        jg.A_Line(1, 1, 2, 2);
        jg.A_Line(at, 3, 3, 4, 4);
        jg.A_Ten(5, 5);
        jg.A_Ten(at, 6, 6);
        jg.A_Mark(1, 2, 1, 0, 1);
        jg.A_Mark(at, 1, 2, 2, 90, 3);
        jg.A_Circle(1, 2, 3);
        jg.A_Circle(at, 4, 5, 6);
        jg.A_Arc(1, 2, 3, 0, 90, 1, 0);
        jg.A_Arc(at, 1, 2, 3, 90, 180, 0.5, 10);
        jg.A_Text(0, 1, 2, 1, 0, "追加 😀");
        jg.A_Text(at, 0, 3, 4, 0, 1, "文字");
        jg.A_Dim(0, 0, 50, 0, 25, 2, 1, 0, "50");
        jg.A_Dim(at, 0, 0, 0, 50, 2, 25, 0, 1, "50");
        jg.A_Solid2(0, 0, 1, 1);
        jg.A_Solid2(at, 0, 0, 2, 2);
        jg.A_Solid3(0, 0, 1, 0, 1, 1);
        jg.A_Solid3(at, 0, 0, 2, 0, 2, 2);
        jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
        jg.A_Solid4(at, 0, 0, 2, 0, 2, 2, 0, 2);
        jg.A_SolidC(0, 0, 1, 1, 0, 0, 360, 1);
        jg.A_SolidC(at, 0, 0, 2, 1, 0, 0, 360, 2);
        jg.A_SolidD(0, 0, 1, 0.5, 0, 0, 360, 1);
        jg.A_SolidD(at, 0, 0, 2, 0.5, 0, 0, 360, 2);
        jg.A_SolidO(0, 0, 1, 1, 0, 0, 360, 0.5);
        jg.A_SolidO(at, 0, 0, 2, 1, 0, 0, 360, 0.5);
        jg.A_SolidG(0, 0, 1, 1, 0, 0, 360, 0.5);
        jg.A_SolidG(at, 0, 0, 2, 1, 0, 0, 360, 0.5);

        var c = new EntCircle { att = at, cx = 10, cy = 5, cr = 3 };
        Expect(jg.S_Ent(Kinds.EntCirc, c), "S_Ent of a circle");
        Expect(jg.A_Ent(Kinds.EntCirc, c), "A_Ent of a circle");
        Expect(jg.S_EntAll(new Overrides { Lay = 9, Col = 10, SolidRGB = 0x123456 }), "S_EntAll");
        Expect(jg.S_EntAllp(), "S_EntAllp");
    }

    static bool Same(byte[] a, byte[] b)
    {
        if (a.Length != b.Length) return false;
        for (int i = 0; i < a.Length; ++i) if (a[i] != b[i]) return false;
        return true;
    }

    static void Check(string source, string writerScript, string work)
    {
        Directory.CreateDirectory(work);
        // Commands, byte for byte as the C++ writer writes them, in both encodings.
        foreach (var name in new[] { "examples/JWC_TEMP.TXT", "examples/cp932/JWC_TEMP.TXT", "tests/fixtures/reader/every_kind.txt" })
        {
            string input = Path.Combine(source, name), got = Path.Combine(work, "cs.txt");
            using (var jg = Jwg.Open(input))
            {
                Script(jg);
                Expect(jg.Save(got) == TSaveResult.Written, "Save");
            }
            Expect(Same(File.ReadAllBytes(got), CppAnswer(writerScript, input, Path.Combine(work, "cpp.txt"))),
                   "the commands on " + name + " differ from the C++ writer's");
        }

        // Texts round trip: Japanese in both encodings, surrogate pairs, lone surrogates.
        foreach (var t in new[] { "平面図 Ａ－Ａ", "😀 𠮷野家", "lone \udc80 low", "high \ud83d" })
        {
            using (var jg = new Model())
            {
                jg.ReadTempText("ch 0 0 1 0 \"" + t + "\n");
                Expect(Jwg.Text(jg.EntText[0].st) == t, "a text read: " + t);
                jg.S_Init();
                jg.S_Text(0, 1, 2, 1, 0, t);
                var mem = jg.t_Mem;
                Expect(mem[mem.Length - 1] == "ch 1 2 1 0 \"" + t, "a text written: " + t);
                var texts = jg.EntText;
                texts[0].st = jg.Str(t + t);
                jg.EntText = texts;
                Expect(Jwg.Text(jg.EntText[0].st) == t + t, "a text handed back: " + t);
            }
        }
        foreach (var enc in new[] { "examples/JWC_TEMP.TXT", "examples/cp932/JWC_TEMP.TXT" })
        {
            string copy = Path.Combine(work, "JWC_TEMP.TXT");
            File.Copy(Path.Combine(source, enc), copy, true);
            using (var jg = Jwg.Open(copy))
            {
                jg.S_Init();
                jg.S_Text(0, 0, 0, 1, 0, "和室（6帖）");
                Expect(jg.Save(copy) == TSaveResult.Written, "Save");
                byte[] raw = File.ReadAllBytes(copy);
                // The end of the answer: the text in UTF-8, or its code page 932 bytes.
                byte[] tail = jg.MojiCode ? Encoding.UTF8.GetBytes("\"和室（6帖）\r\n")
                    : new byte[] { 0x22, 0x98, 0x61, 0x8E, 0xBA, 0x81, 0x69, 0x36, 0x92, 0x9F, 0x81, 0x6A, 0x0D, 0x0A };
                var end = new byte[Math.Min(tail.Length, raw.Length)];
                Array.Copy(raw, raw.Length - end.Length, end, 0, end.Length);
                Expect(Same(end, tail), "a Japanese text saved in " + enc);
            }
        }

        // The strings of arrays handed out stay valid after the model changes.
        using (var jg = Jwg.Open(Path.Combine(source, "tests/fixtures/reader/every_kind.txt")))
        {
            var texts = jg.EntText;
            var dims = jg.EntDim;
            string first = Jwg.Text(texts[0].st), dim = Jwg.Text(dims[0].txt.st);
            jg.S_Init();
            jg.S_Line(0, 0, 1, 1);
            jg.Open(Path.Combine(source, "examples/JWC_TEMP.TXT"));
            Expect(Jwg.Text(texts[0].st) == first && Jwg.Text(dims[0].txt.st) == dim, "strings after a change");
        }

        // Failures raise with their result and status.
        try { Jwg.Open(Path.Combine(work, "missing.txt")); Expect(false, "a missing file opened"); }
        catch (OpenException e) { Expect(e.Result == TOpenResult.Missing && e.Message.Contains("missing.txt"), "missing: " + e.Message); }
        try { Jwg.Open(work); Expect(false, "a folder opened"); }
        catch (OpenException e) { Expect(e.Result == TOpenResult.Unreadable, "a folder: " + e.Result); }
        using (var jg = Jwg.Open(Path.Combine(source, "examples/JWC_TEMP.TXT")))
        {
            int lines = jg.EntLineN;
            Expect(jg.Open(Path.Combine(work, "missing.txt")) == TOpenResult.Missing && jg.EntLineN == lines, "a failed Open changed the model");
            try { jg.EntText = new EntText[0]; Expect(false, "a short array taken"); }
            catch (JwgException e) { Expect(e.Status == 2, "set_records: " + e.Status); }
            Expect(jg.Save(Path.Combine(work, "no folder", "x.txt")) != TSaveResult.Written, "saved into no folder");
        }
    }

    static int Main(string[] args)
    {
        if (args[0] == "dump") Dump(args[1]);
        else Check(args[1], args[2], args[3]);
        return failures == 0 ? 0 : 1;
    }
}
