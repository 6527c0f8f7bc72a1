// JwwGaibu for C# and VB.NET: the model of one exchange with the host
// (JWC_TEMP.TXT), read and written through the C interface of jwg.dll / libjwg.so,
// with the names of the C++ library and of the Python package.
//
//   using (var jg = JwwGaibu.Jwg.Open())        // JWC_TEMP.TXT in the current folder
//   {
//       jg.S_Init();
//       foreach (var l in jg.EntLine) jg.S_Line(l.x1, l.y1 + 10, l.x2, l.y2 + 10);
//       jg.Save();                               // a TSaveResult; Written is 0
//   }
//
// Compile it with the generated records (JwwGaibu.Records.cs) into a library that a
// C# or VB.NET project references:  csc -target:library JwwGaibu.cs JwwGaibu.Records.cs
// (mcs with Mono). Written for .NET Framework 4.x, .NET 6 or later and Mono: strings
// are marshalled by hand as UTF-8 (lone surrogates as WTF-8, so that they come back),
// since .NET Framework has no UTF-8 string marshalling. The program runs as x64
// (jwg.dll is a 64-bit DLL).
//
// The model's members carry the names of jwcdump's JSON keys: the header values
// (MojiCode, Jikukaku, ... LayName), EntN and EntNo, EntLine ... EntSldG (arrays of
// exactly their count of records, copies: change them, then set the property to
// hand them back) and writer. A record's string field is a Str; Jwg.Text(s) reads
// it. The strings of the arrays the model handed out stay valid after it changes
// (they are copied into memory of the model's own first), until Dispose.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;

namespace JwwGaibu
{
    /// <summary>What Open found.</summary>
    public enum TOpenResult { Read = 0, Missing = 1, Unreadable = 2 }

    /// <summary>What Save did.</summary>
    public enum TSaveResult { Written = 0, FailedDeleted = 1, FailedKept = 2 }

    /// <summary>A call the library refused: Status (a JWG_ERR_ number) and its message.</summary>
    public class JwgException : Exception
    {
        public readonly int Status;
        public JwgException(int status, string message) : base(message) { Status = status; }
    }

    /// <summary>The exchange file was not read: Result says why.</summary>
    public class OpenException : JwgException
    {
        public readonly TOpenResult Result;
        public OpenException(int status, string message, TOpenResult result) : base(status, message)
        {
            Result = result;
        }
    }

    /// <summary>The overrides by name of S_EntAll (TEntOverrides): null keeps each value.</summary>
    public class Overrides
    {
        public int? LGrp, Lay, Col, Ltp, Wid, TextCol, Mbs;
        public int SolidRGB = -1;
    }

    /// <summary>The box of a text record (TextBox).</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct Box
    {
        public double x1, y1, x2, y2, x3, y3, x4, y4, cx, cy, len, ang;
    }

    [StructLayout(LayoutKind.Sequential)]
    internal struct NativeOverrides
    {
        public int set, LGrp, Lay, Col, Ltp, Wid, TextCol, Mbs, SolidRGB, reserved;
    }

    /// <summary>UTF-8 by hand, lone surrogates as their three-byte form (WTF-8).</summary>
    public static class Utf8
    {
        /// <summary>The bytes of s and a 0 byte.</summary>
        public static byte[] Encode(string s)
        {
            var b = new List<byte>(s.Length * 3 + 1);
            for (int i = 0; i < s.Length; ++i)
            {
                int c = s[i];
                if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.Length && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
                {
                    c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
                    b.Add((byte)(0xF0 | (c >> 18)));
                    b.Add((byte)(0x80 | ((c >> 12) & 0x3F)));
                    b.Add((byte)(0x80 | ((c >> 6) & 0x3F)));
                    b.Add((byte)(0x80 | (c & 0x3F)));
                }
                else if (c < 0x80) b.Add((byte)c);
                else if (c < 0x800)
                {
                    b.Add((byte)(0xC0 | (c >> 6)));
                    b.Add((byte)(0x80 | (c & 0x3F)));
                }
                else
                {
                    b.Add((byte)(0xE0 | (c >> 12)));
                    b.Add((byte)(0x80 | ((c >> 6) & 0x3F)));
                    b.Add((byte)(0x80 | (c & 0x3F)));
                }
            }
            b.Add(0);
            return b.ToArray();
        }

        /// <summary>n bytes of UTF-8 (WTF-8) from p as a string.</summary>
        public static string Decode(IntPtr p, int n)
        {
            if (n <= 0 || p == IntPtr.Zero) return "";
            var bytes = new byte[n];
            Marshal.Copy(p, bytes, 0, n);
            var s = new StringBuilder(n);
            for (int i = 0; i < n;)
            {
                int c = bytes[i];
                int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
                if (more > 0) c &= 0x3F >> more;
                if (i + more >= n) more = n - 1 - i;
                for (int k = 1; k <= more; ++k) c = (c << 6) | (bytes[i + k] & 0x3F);
                i += more + 1;
                if (c >= 0x10000)
                {
                    c -= 0x10000;
                    s.Append((char)(0xD800 + (c >> 10)));
                    s.Append((char)(0xDC00 + (c & 0x3FF)));
                }
                else s.Append((char)c);
            }
            return s.ToString();
        }
    }

    /// <summary>Number texts as the C++ library writes and reads them (MyFunc).</summary>
    public static class MyFunc
    {
        /// <summary>The shortest general form with at most 15 significant digits ("0.25",
        /// "1E20"); negative zero gives "0".</summary>
        public static string FloatToText(double v)
        {
            if (double.IsNaN(v)) return "NAN";
            if (double.IsInfinity(v)) return v < 0 ? "-INF" : "INF";
            if (v == 0) return "0";
            string sci = Math.Abs(v).ToString("E14", System.Globalization.CultureInfo.InvariantCulture);
            int ePos = sci.IndexOf('E');
            string digits = sci.Substring(0, ePos).Replace(".", "").TrimEnd('0');
            int exp10 = int.Parse(sci.Substring(ePos + 1), System.Globalization.CultureInfo.InvariantCulture);
            int e = exp10 + 1;
            string body;
            if (e >= -3 && e <= 15)
            {
                if (e < 1) body = "0." + new string('0', -e) + digits;
                else if (digits.Length <= e) body = digits + new string('0', e - digits.Length);
                else body = digits.Substring(0, e) + "." + digits.Substring(e);
            }
            else body = digits.Substring(0, 1) + (digits.Length > 1 ? "." + digits.Substring(1) : "") + "E" + exp10;
            return (v < 0 ? "-" : "") + body;
        }

        /// <summary>A decimal real with "." as point; 0 when empty, malformed or beyond a double.</summary>
        public static double StrToFloatSafe(string s)
        {
            if (!System.Text.RegularExpressions.Regex.IsMatch(s, @"^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$"))
                return 0;
            double v;
            if (!double.TryParse(s, System.Globalization.NumberStyles.Float, System.Globalization.CultureInfo.InvariantCulture, out v)) return 0;
            return double.IsInfinity(v) ? 0 : v;
        }

        /// <summary>Rounds half away from zero, as C++'s std::round.</summary>
        public static double Round(double v)
        {
            double r = Math.Floor(Math.Abs(v));
            if (Math.Abs(v) - r >= 0.5) r += 1;
            return v < 0 ? -r : r;
        }
    }

    internal static class Native
    {
        internal const string Lib = "jwg";
        internal const CallingConvention Conv = CallingConvention.Cdecl;
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_abi_version();
        [DllImport(Lib, CallingConvention = Conv)] internal static extern IntPtr jwg_create();
        [DllImport(Lib, CallingConvention = Conv)] internal static extern void jwg_free(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern IntPtr jwg_message(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_Open(IntPtr m, byte[] path, int n, out int result);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_ReadTempText(IntPtr m, byte[] text, int n);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_DataInit(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_header(IntPtr m, IntPtr header, int size);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_writer_state(IntPtr m, out WriterState w, int size);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_count(IntPtr m, int yn, out int count);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_records(IntPtr m, int yn, IntPtr recs, int capacity, int size);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_set_records(IntPtr m, int yn, IntPtr recs, int n, int size);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_order_count(IntPtr m, out int count);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_order(IntPtr m, [Out] EntNo[] order, int capacity, int size);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_command_count(IntPtr m, out int count);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_commands(IntPtr m, [Out] Str[] lines, int capacity);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_PaperToFileFactor(IntPtr m, int lgrp, out double factor);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_TextSurvivesEncoding(IntPtr m, byte[] text, int n, out int survives);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_TextBox(ref EntText text, int size, out Box box);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_GetColorDisp(IntPtr m, int col, out int disp);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_Save(IntPtr m, byte[] path, int n, out int result);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Attr(IntPtr m, int att);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Attr5(IntPtr m, int a, int b, int c, int d, int e);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_EntAll(IntPtr m, ref NativeOverrides o, out int completed);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_EntAllp(IntPtr m, ref NativeOverrides o, out int completed);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Ent(IntPtr m, int yn, IntPtr rec, int size, out int done);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Ent(IntPtr m, int yn, IntPtr rec, int size, out int done);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Init(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_StopJwwGaibu(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_SendMem(IntPtr m, byte[] a, int aLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Comment(IntPtr m, byte[] a, int aLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Area(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_LGrp(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Lay(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Col(IntPtr m, int a, int b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Ltp(IntPtr m, int a, int b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Wid(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Mjs(IntPtr m, int a, double b, double c, double d, int e, int f);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Mbs(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Font(IntPtr m, byte[] a, int aLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_PCol(IntPtr m, int a, int b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_SCol(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_SColRGB(IntPtr m, int a, int b, int c);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Line(IntPtr m, double a, double b, double c, double d);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_PLineStart(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_PLineEnd(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_PLine(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_PLineReset(IntPtr m);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_PLineSet(IntPtr m, double a, double b, double c, double d);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Ten(IntPtr m, double a, double b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Mark(IntPtr m, double a, double b, double c, double d, int e);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Circle(IntPtr m, double a, double b, double c);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Arc(IntPtr m, double a, double b, double c, double d, double e, double f, double g);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Text(IntPtr m, int a, double b, double c, double d, double e, byte[] f, int fLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Dim(IntPtr m, double a, double b, double c, double d, double e, double f, double g, double h, byte[] i, int iLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Solid2(IntPtr m, double a, double b, double c, double d);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Solid3(IntPtr m, double a, double b, double c, double d, double e, double f);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_Solid4(IntPtr m, double a, double b, double c, double d, double e, double f, double g, double h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_SolidC(IntPtr m, double a, double b, double c, double d, double e, double f, double g, int h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_SolidD(IntPtr m, double a, double b, double c, double d, double e, double f, double g, int h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_SolidO(IntPtr m, double a, double b, double c, double d, double e, double f, double g, double h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_S_SolidG(IntPtr m, double a, double b, double c, double d, double e, double f, double g, double h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_LGrp(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Lay(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Col(IntPtr m, int a, int b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Ltp(IntPtr m, int a, int b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Wid(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Mjs(IntPtr m, int a, double b, double c, double d, int e, int f);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Mbs(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Font(IntPtr m, byte[] a, int aLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_PCol(IntPtr m, int a, int b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SCol(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SColRGB(IntPtr m, int a, int b, int c);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Attr(IntPtr m, int a);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Line(IntPtr m, double a, double b, double c, double d);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Ten(IntPtr m, double a, double b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Mark(IntPtr m, double a, double b, double c, double d, int e);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Circle(IntPtr m, double a, double b, double c);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Arc(IntPtr m, double a, double b, double c, double d, double e, double f, double g);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Text(IntPtr m, int a, double b, double c, double d, double e, byte[] f, int fLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Dim(IntPtr m, double a, double b, double c, double d, double e, double f, double g, double h, byte[] i, int iLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Solid2(IntPtr m, double a, double b, double c, double d);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Solid3(IntPtr m, double a, double b, double c, double d, double e, double f);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Solid4(IntPtr m, double a, double b, double c, double d, double e, double f, double g, double h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SolidC(IntPtr m, double a, double b, double c, double d, double e, double f, double g, int h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SolidD(IntPtr m, double a, double b, double c, double d, double e, double f, double g, int h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SolidO(IntPtr m, double a, double b, double c, double d, double e, double f, double g, double h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SolidG(IntPtr m, double a, double b, double c, double d, double e, double f, double g, double h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_LineAt(IntPtr m, ref EntAttr at, double a, double b, double c, double d);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_TenAt(IntPtr m, ref EntAttr at, double a, double b);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_MarkAt(IntPtr m, ref EntAttr at, double a, double b, double c, double d, int e);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_CircleAt(IntPtr m, ref EntAttr at, double a, double b, double c);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_ArcAt(IntPtr m, ref EntAttr at, double a, double b, double c, double d, double e, double f, double g);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_TextAt(IntPtr m, ref EntAttr at, int a, double b, double c, double d, double e, byte[] f, int fLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_DimAt(IntPtr m, ref EntAttr at, double a, double b, double c, double d, double e, double f, double g, double h, byte[] i, int iLen);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Solid2At(IntPtr m, ref EntAttr at, double a, double b, double c, double d);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Solid3At(IntPtr m, ref EntAttr at, double a, double b, double c, double d, double e, double f);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_Solid4At(IntPtr m, ref EntAttr at, double a, double b, double c, double d, double e, double f, double g, double h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SolidCAt(IntPtr m, ref EntAttr at, double a, double b, double c, double d, double e, double f, double g, int h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SolidDAt(IntPtr m, ref EntAttr at, double a, double b, double c, double d, double e, double f, double g, int h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SolidOAt(IntPtr m, ref EntAttr at, double a, double b, double c, double d, double e, double f, double g, double h);
        [DllImport(Lib, CallingConvention = Conv)] internal static extern int jwg_A_SolidGAt(IntPtr m, ref EntAttr at, double a, double b, double c, double d, double e, double f, double g, double h);
    }

    /// <summary>Opening the exchange file, and the strings of records.</summary>
    public static class Jwg
    {
        /// <summary>The exchange file's name: the host writes it in the folder its batch
        /// file runs in, the current folder of the tool it starts.</summary>
        public const string TempFile = "JWC_TEMP.TXT";
        /// <summary>The version of the structs and calls this file was written for.</summary>
        public const int AbiVersion = 1;

        /// <summary>Reads the exchange file into a new model; OpenException, with the
        /// result and the message, when it cannot.</summary>
        public static Model Open(string path = TempFile)
        {
            var m = new Model();
            int result;
            var p = Utf8.Encode(path);
            int status = Native.jwg_Open(m.Handle, p, p.Length - 1, out result);
            if (status != 0)
            {
                string message = m.Message();
                m.Dispose();
                throw new OpenException(status, message, (TOpenResult)result);
            }
            return m;
        }

        /// <summary>A string of a record as a string.</summary>
        public static string Text(Str s) { return Utf8.Decode(s.p, s.n); }
    }

    /// <summary>The model of one exchange (TJGdata): read with Jwg.Open, written with
    /// the commands, handed back with Save.</summary>
    public sealed class Model : IDisposable
    {
        internal IntPtr Handle;
        // The arrays of records with strings handed out since the last change, and the
        // memory their strings were copied into when the model changed.
        private readonly List<WeakReference> live = new List<WeakReference>();
        private readonly List<IntPtr> owned = new List<IntPtr>();
        private Header? header;

        public Model()
        {
            if (Native.jwg_abi_version() != Jwg.AbiVersion)
                throw new JwgException(7, "the jwg library is of version " + Native.jwg_abi_version() +
                                          " of the C interface; this file reads version " + Jwg.AbiVersion);
            Handle = Native.jwg_create();
            if (Handle == IntPtr.Zero) throw new OutOfMemoryException(Utf8Message(IntPtr.Zero));
        }

        ~Model() { Release(); }

        public void Dispose()
        {
            Release();
            GC.SuppressFinalize(this);
        }

        private void Release()
        {
            if (Handle != IntPtr.Zero) Native.jwg_free(Handle);
            Handle = IntPtr.Zero;
            foreach (var p in owned) Marshal.FreeHGlobal(p);
            owned.Clear();
        }

        private static string Utf8Message(IntPtr m)
        {
            IntPtr p = Native.jwg_message(m);
            if (p == IntPtr.Zero) return "";
            int n = 0;
            while (Marshal.ReadByte(p, n) != 0) ++n;
            return Utf8.Decode(p, n);
        }

        internal string Message() { return Utf8Message(Handle); }

        private void Check(int status)
        {
            if (Handle == IntPtr.Zero) throw new ObjectDisposedException("Model");
            if (status != 0) throw new JwgException(status, Message());
        }

        // Before every change: the strings of the arrays handed out are copied into
        // memory of the model's own, and the cached header is dropped.
        private void Changing()
        {
            if (Handle == IntPtr.Zero) throw new ObjectDisposedException("Model");
            foreach (var w in live)
            {
                var arr = w.Target as Array;
                if (arr != null) Detach(arr);
            }
            live.Clear();
            header = null;
        }

        private void Change(int status)
        {
            Check(status);
        }

        private static readonly Dictionary<Type, int[]> stringOffsets = new Dictionary<Type, int[]>();

        private static int[] StringOffsets(Type t)
        {
            int[] found;
            lock (stringOffsets)
                if (stringOffsets.TryGetValue(t, out found)) return found;
            var list = new List<int>();
            foreach (var f in t.GetFields(BindingFlags.Public | BindingFlags.Instance))
            {
                int off = (int)Marshal.OffsetOf(t, f.Name);
                if (f.FieldType == typeof(Str)) list.Add(off);
                else if (f.FieldType.IsValueType && !f.FieldType.IsPrimitive && f.FieldType != typeof(IntPtr))
                    foreach (int inner in StringOffsets(f.FieldType)) list.Add(off + inner);
            }
            found = list.ToArray();
            lock (stringOffsets) stringOffsets[t] = found;
            return found;
        }

        private void Detach(Array arr)
        {
            int[] offsets = StringOffsets(arr.GetType().GetElementType());
            int size = Marshal.SizeOf(arr.GetType().GetElementType());
            var pin = GCHandle.Alloc(arr, GCHandleType.Pinned);
            try
            {
                IntPtr b = pin.AddrOfPinnedObject();
                long total = 0;
                for (int i = 0; i < arr.Length; ++i)
                    foreach (int off in offsets) total += Marshal.ReadInt32(b, i * size + off + IntPtr.Size) + 1;
                if (total == 0) return;
                IntPtr store = Marshal.AllocHGlobal(new IntPtr(total));
                owned.Add(store);
                long at = 0;
                var buf = new byte[0];
                for (int i = 0; i < arr.Length; ++i)
                    foreach (int off in offsets)
                    {
                        int o = i * size + off;
                        IntPtr p = Marshal.ReadIntPtr(b, o);
                        int n = Marshal.ReadInt32(b, o + IntPtr.Size);
                        if (buf.Length < n + 1) buf = new byte[n + 1];
                        if (n > 0) Marshal.Copy(p, buf, 0, n);
                        buf[n] = 0;
                        IntPtr to = new IntPtr(store.ToInt64() + at);
                        Marshal.Copy(buf, 0, to, n + 1);
                        Marshal.WriteIntPtr(b, o, to);
                        at += n + 1;
                    }
            }
            finally { pin.Free(); }
        }

        /// <summary>A string for a record's string field (t.st = jg.Str("...")), kept
        /// by the model until Dispose.</summary>
        public Str Str(string s)
        {
            byte[] b = Utf8.Encode(s);
            IntPtr p = Marshal.AllocHGlobal(b.Length);
            owned.Add(p);
            Marshal.Copy(b, 0, p, b.Length);
            return new Str { p = p, n = b.Length - 1 };
        }

        // --- reading -------------------------------------------------------------------
        /// <summary>Reads the exchange file (all or nothing).</summary>
        public TOpenResult Open(string path = Jwg.TempFile)
        {
            Changing();
            int result;
            var p = Utf8.Encode(path);
            Native.jwg_Open(Handle, p, p.Length - 1, out result);
            return (TOpenResult)result;
        }

        public void ReadTempText(string text)
        {
            Changing();
            var t = Utf8.Encode(text);
            Change(Native.jwg_ReadTempText(Handle, t, t.Length - 1));
        }

        public void DataInit() { Changing(); Change(Native.jwg_DataInit(Handle)); }

        /// <summary>The header values, tables and settings in one struct.</summary>
        public Header Header
        {
            get
            {
                if (header == null)
                {
                    int size = Marshal.SizeOf(typeof(Header));
                    IntPtr p = Marshal.AllocHGlobal(size);
                    try
                    {
                        Check(Native.jwg_header(Handle, p, size));
                        header = (Header)Marshal.PtrToStructure(p, typeof(Header));
                    }
                    finally { Marshal.FreeHGlobal(p); }
                }
                return header.Value;
            }
        }

        private static T[] Span<T>(IntPtr p, int n)
        {
            var a = new T[n];
            int size = Marshal.SizeOf(typeof(T));
            for (int i = 0; i < n; ++i) a[i] = (T)Marshal.PtrToStructure(new IntPtr(p.ToInt64() + (long)i * size), typeof(T));
            return a;
        }

        public bool MojiCode { get { return Header.MojiCode != 0; } }
        public double Jikukaku { get { return Header.Jikukaku; } }
        public string ZumenFile { get { return Jwg.Text(Header.ZumenFile); } }
        public double[] LGrpScale { get { return Header.LGrpScale; } }
        public double ZumenXsize { get { return Header.ZumenXsize; } }
        public double ZumenYsize { get { return Header.ZumenYsize; } }
        /// <summary>Indexed from 1, as in C++; element 0 unused.</summary>
        public Mojisyu[] Mojisyu { get { return Header.Mojisyu; } }
        /// <summary>Indexed from 1, as in C++; element 0 unused.</summary>
        public int[] RGB { get { return Header.RGB; } }
        public bool Zusun { get { return Header.Zusun != 0; } }
        public double AreaX1 { get { return Header.AreaX1; } }
        public double AreaY1 { get { return Header.AreaY1; } }
        public double AreaX2 { get { return Header.AreaX2; } }
        public double AreaY2 { get { return Header.AreaY2; } }
        public int CurLGrp { get { return Header.CurLGrp; } }
        public int CurLay { get { return Header.CurLay; } }
        public int CurCol { get { return Header.CurCol; } }
        public int CurLtp { get { return Header.CurLtp; } }
        public int CurWid { get { return Header.CurWid; } }
        public int CurMjs { get { return Header.CurMjs; } }
        public double CurMjsW { get { return Header.CurMjsW; } }
        public double CurMjsH { get { return Header.CurMjsH; } }
        public double CurMjsD { get { return Header.CurMjsD; } }
        public int CurMjsC { get { return Header.CurMjsC; } }
        public string CurFont { get { return Jwg.Text(Header.CurFont); } }
        public IndPoint[] IPoints { get { var h = Header; return Span<IndPoint>(h.IPoints.p, h.IPoints.n); } }
        public int IPointN { get { return Header.IPointN; } }
        public bool WidF { get { return Header.WidF != 0; } }
        public int[] LGrpStat { get { var h = Header; return Span<int>(h.LGrpStat.p, h.LGrpStat.n); } }
        public string[] LGrpName { get { var h = Header; return Array.ConvertAll(Span<Str>(h.LGrpName.p, h.LGrpName.n), Jwg.Text); } }
        public int[] LayStat { get { var h = Header; return Span<int>(h.LayStat.p, h.LayStat.n); } }
        public string[] LayName { get { var h = Header; return Array.ConvertAll(Span<Str>(h.LayName.p, h.LayName.n), Jwg.Text); } }

        /// <summary>The number of records of kind yn (EntLineN ...).</summary>
        public int Count(int yn)
        {
            int n;
            Check(Native.jwg_count(Handle, yn, out n));
            return n;
        }

        /// <summary>Every record of kind yn, one copy of the whole kind.</summary>
        public T[] Records<T>(int yn) where T : struct
        {
            int n = Count(yn);
            var arr = new T[n];
            var pin = GCHandle.Alloc(arr, GCHandleType.Pinned);
            try { Check(Native.jwg_records(Handle, yn, pin.AddrOfPinnedObject(), n, Marshal.SizeOf(typeof(T)))); }
            finally { pin.Free(); }
            if (StringOffsets(typeof(T)).Length > 0) live.Add(new WeakReference(arr));
            return arr;
        }

        /// <summary>Puts the records of kind yn back (as many as it has), changed as a
        /// C++ tool changes them in place; then S_EntAll writes them.</summary>
        public void SetRecords<T>(int yn, T[] records) where T : struct
        {
            var pin = GCHandle.Alloc(records, GCHandleType.Pinned);
            int status;
            try { status = Native.jwg_set_records(Handle, yn, pin.AddrOfPinnedObject(), records.Length, Marshal.SizeOf(typeof(T))); }
            finally { pin.Free(); }
            Changing();
            Change(status);
        }

        public EntLine[] EntLine { get { return Records<EntLine>(Kinds.EntLine); } set { SetRecords(Kinds.EntLine, value); } }
        public EntCircle[] EntCirc { get { return Records<EntCircle>(Kinds.EntCirc); } set { SetRecords(Kinds.EntCirc, value); } }
        public EntArc[] EntArc { get { return Records<EntArc>(Kinds.EntArc); } set { SetRecords(Kinds.EntArc, value); } }
        public EntText[] EntText { get { return Records<EntText>(Kinds.EntText); } set { SetRecords(Kinds.EntText, value); } }
        public EntPnt[] EntPnt { get { return Records<EntPnt>(Kinds.EntPnt); } set { SetRecords(Kinds.EntPnt, value); } }
        public EntMark[] EntMark { get { return Records<EntMark>(Kinds.EntMark); } set { SetRecords(Kinds.EntMark, value); } }
        public EntDim[] EntDim { get { return Records<EntDim>(Kinds.EntDim); } set { SetRecords(Kinds.EntDim, value); } }
        public EntBlk[] EntBlk { get { return Records<EntBlk>(Kinds.EntBlk); } set { SetRecords(Kinds.EntBlk, value); } }
        public EntSld2[] EntSld2 { get { return Records<EntSld2>(Kinds.EntSld2); } set { SetRecords(Kinds.EntSld2, value); } }
        public EntSld3[] EntSld3 { get { return Records<EntSld3>(Kinds.EntSld3); } set { SetRecords(Kinds.EntSld3, value); } }
        public EntSld4[] EntSld4 { get { return Records<EntSld4>(Kinds.EntSld4); } set { SetRecords(Kinds.EntSld4, value); } }
        public EntSldC[] EntSldC { get { return Records<EntSldC>(Kinds.EntSldC); } set { SetRecords(Kinds.EntSldC, value); } }
        public EntSldC[] EntSldE { get { return Records<EntSldC>(Kinds.EntSldE); } set { SetRecords(Kinds.EntSldE, value); } }
        public EntSldD[] EntSldO { get { return Records<EntSldD>(Kinds.EntSldO); } set { SetRecords(Kinds.EntSldO, value); } }
        public EntSldD[] EntSldG { get { return Records<EntSldD>(Kinds.EntSldG); } set { SetRecords(Kinds.EntSldG, value); } }
        public int EntLineN { get { return Count(Kinds.EntLine); } }
        public int EntCircN { get { return Count(Kinds.EntCirc); } }
        public int EntArcN { get { return Count(Kinds.EntArc); } }
        public int EntTextN { get { return Count(Kinds.EntText); } }
        public int EntPntN { get { return Count(Kinds.EntPnt); } }
        public int EntMarkN { get { return Count(Kinds.EntMark); } }
        public int EntDimN { get { return Count(Kinds.EntDim); } }
        public int EntBlkN { get { return Count(Kinds.EntBlk); } }
        public int EntSld2N { get { return Count(Kinds.EntSld2); } }
        public int EntSld3N { get { return Count(Kinds.EntSld3); } }
        public int EntSld4N { get { return Count(Kinds.EntSld4); } }
        public int EntSldCN { get { return Count(Kinds.EntSldC); } }
        public int EntSldEN { get { return Count(Kinds.EntSldE); } }
        public int EntSldON { get { return Count(Kinds.EntSldO); } }
        public int EntSldGN { get { return Count(Kinds.EntSldG); } }

        /// <summary>The entity order list.</summary>
        public EntNo[] EntNo
        {
            get
            {
                int n;
                Check(Native.jwg_order_count(Handle, out n));
                var a = new EntNo[n];
                Check(Native.jwg_order(Handle, a, n, Marshal.SizeOf(typeof(EntNo))));
                return a;
            }
        }

        public int EntN { get { int n; Check(Native.jwg_order_count(Handle, out n)); return n; } }

        /// <summary>The writer state (GetWriterState); its w_Font until the next change.</summary>
        public WriterState writer
        {
            get
            {
                WriterState w;
                Check(Native.jwg_writer_state(Handle, out w, Marshal.SizeOf(typeof(WriterState))));
                return w;
            }
        }

        /// <summary>The command buffer's lines.</summary>
        public string[] t_Mem
        {
            get
            {
                int n;
                Check(Native.jwg_command_count(Handle, out n));
                var a = new Str[n];
                Check(Native.jwg_commands(Handle, a, n));
                return Array.ConvertAll(a, Jwg.Text);
            }
        }

        public double PaperToFileFactor(int lgrp)
        {
            double f;
            Check(Native.jwg_PaperToFileFactor(Handle, lgrp, out f));
            return f;
        }

        public bool TextSurvivesEncoding(string text)
        {
            int r;
            var t = Utf8.Encode(text);
            Check(Native.jwg_TextSurvivesEncoding(Handle, t, t.Length - 1, out r));
            return r != 0;
        }

        public int GetColorDisp(int col)
        {
            int r;
            Check(Native.jwg_GetColorDisp(Handle, col, out r));
            return r;
        }

        public Box TextBox(EntText text)
        {
            Box b;
            Check(Native.jwg_TextBox(ref text, Marshal.SizeOf(typeof(EntText)), out b));
            return b;
        }

        // --- writing -------------------------------------------------------------------
        /// <summary>Writes the command buffer to the file; Written when it did.</summary>
        public TSaveResult Save(string path = Jwg.TempFile)
        {
            Changing();
            int result;
            var p = Utf8.Encode(path);
            Native.jwg_Save(Handle, p, p.Length - 1, out result);
            return (TSaveResult)result;
        }

        private static NativeOverrides ToNative(Overrides o)
        {
            var n = new NativeOverrides();
            if (o == null) return n;
            if (o.LGrp.HasValue) { n.set |= 1; n.LGrp = o.LGrp.Value; }
            if (o.Lay.HasValue) { n.set |= 2; n.Lay = o.Lay.Value; }
            if (o.Col.HasValue) { n.set |= 4; n.Col = o.Col.Value; }
            if (o.Ltp.HasValue) { n.set |= 8; n.Ltp = o.Ltp.Value; }
            if (o.Wid.HasValue) { n.set |= 16; n.Wid = o.Wid.Value; }
            if (o.TextCol.HasValue) { n.set |= 32; n.TextCol = o.TextCol.Value; }
            if (o.Mbs.HasValue) { n.set |= 64; n.Mbs = o.Mbs.Value; }
            n.SolidRGB = o.SolidRGB;
            return n;
        }

        /// <summary>Writes every entity of the model with the overrides (null keeps
        /// every value); false when the walk was stopped.</summary>
        public bool S_EntAll(Overrides o = null)
        {
            var n = ToNative(o);
            int done;
            Changing();
            Change(Native.jwg_S_EntAll(Handle, ref n, out done));
            return done != 0;
        }

        public bool S_EntAllp(Overrides o = null)
        {
            var n = ToNative(o);
            int done;
            Changing();
            Change(Native.jwg_S_EntAllp(Handle, ref n, out done));
            return done != 0;
        }

        private bool ByRecord<T>(bool add, int yn, T rec) where T : struct
        {
            var one = new T[] { rec };
            var pin = GCHandle.Alloc(one, GCHandleType.Pinned);
            int status, done;
            try
            {
                IntPtr p = pin.AddrOfPinnedObject();
                int size = Marshal.SizeOf(typeof(T));
                status = add ? Native.jwg_A_Ent(Handle, yn, p, size, out done) : Native.jwg_S_Ent(Handle, yn, p, size, out done);
            }
            finally { pin.Free(); }
            Changing();
            Change(status);
            return done != 0;
        }

        /// <summary>Writes one record of kind yn as S_EntAll writes it; false when nothing was.</summary>
        public bool S_Ent<T>(int yn, T rec) where T : struct { return ByRecord(false, yn, rec); }
        /// <summary>Adds one record of kind yn to the model; false when nothing was added.</summary>
        public bool A_Ent<T>(int yn, T rec) where T : struct { return ByRecord(true, yn, rec); }

        public void S_Attr(int att) { Changing(); Change(Native.jwg_S_Attr(Handle, att)); }
        public void S_Attr(int at1, int at2, int at3, int at4, int at5)
        {
            Changing();
            Change(Native.jwg_S_Attr5(Handle, at1, at2, at3, at4, at5));
        }

        // The commands and adders: TJGdata's of the same names.
        public void S_Init() { Changing(); Change(Native.jwg_S_Init(Handle)); }
        public void StopJwwGaibu() { Changing(); Change(Native.jwg_StopJwwGaibu(Handle)); }
        public void SendMem(string a) { Changing(); var a8 = Utf8.Encode(a); Change(Native.jwg_SendMem(Handle, a8, a8.Length - 1)); }
        public void S_Comment(string a) { Changing(); var a8 = Utf8.Encode(a); Change(Native.jwg_S_Comment(Handle, a8, a8.Length - 1)); }
        public void S_Area() { Changing(); Change(Native.jwg_S_Area(Handle)); }
        public void S_LGrp(int a) { Changing(); Change(Native.jwg_S_LGrp(Handle, a)); }
        public void S_Lay(int a) { Changing(); Change(Native.jwg_S_Lay(Handle, a)); }
        public void S_Col(int a, int b) { Changing(); Change(Native.jwg_S_Col(Handle, a, b)); }
        public void S_Ltp(int a, int b) { Changing(); Change(Native.jwg_S_Ltp(Handle, a, b)); }
        public void S_Wid(int a) { Changing(); Change(Native.jwg_S_Wid(Handle, a)); }
        public void S_Mjs(int a, double b, double c, double d, int e, int f) { Changing(); Change(Native.jwg_S_Mjs(Handle, a, b, c, d, e, f)); }
        public void S_Mbs(int a) { Changing(); Change(Native.jwg_S_Mbs(Handle, a)); }
        public void S_Font(string a) { Changing(); var a8 = Utf8.Encode(a); Change(Native.jwg_S_Font(Handle, a8, a8.Length - 1)); }
        public void S_PCol(int a, int b) { Changing(); Change(Native.jwg_S_PCol(Handle, a, b)); }
        public void S_SCol(int a) { Changing(); Change(Native.jwg_S_SCol(Handle, a)); }
        public void S_SColRGB(int a, int b, int c) { Changing(); Change(Native.jwg_S_SColRGB(Handle, a, b, c)); }
        public void S_Line(double a, double b, double c, double d) { Changing(); Change(Native.jwg_S_Line(Handle, a, b, c, d)); }
        public void S_PLineStart() { Changing(); Change(Native.jwg_S_PLineStart(Handle)); }
        public void S_PLineEnd() { Changing(); Change(Native.jwg_S_PLineEnd(Handle)); }
        public void S_PLine() { Changing(); Change(Native.jwg_S_PLine(Handle)); }
        public void S_PLineReset() { Changing(); Change(Native.jwg_S_PLineReset(Handle)); }
        public void S_PLineSet(double a, double b, double c, double d) { Changing(); Change(Native.jwg_S_PLineSet(Handle, a, b, c, d)); }
        public void S_Ten(double a, double b) { Changing(); Change(Native.jwg_S_Ten(Handle, a, b)); }
        public void S_Mark(double a, double b, double c, double d, int e) { Changing(); Change(Native.jwg_S_Mark(Handle, a, b, c, d, e)); }
        public void S_Circle(double a, double b, double c) { Changing(); Change(Native.jwg_S_Circle(Handle, a, b, c)); }
        public void S_Arc(double a, double b, double c, double d, double e, double f, double g) { Changing(); Change(Native.jwg_S_Arc(Handle, a, b, c, d, e, f, g)); }
        public void S_Text(int a, double b, double c, double d, double e, string f) { Changing(); var f8 = Utf8.Encode(f); Change(Native.jwg_S_Text(Handle, a, b, c, d, e, f8, f8.Length - 1)); }
        public void S_Dim(double a, double b, double c, double d, double e, double f, double g, double h, string i) { Changing(); var i8 = Utf8.Encode(i); Change(Native.jwg_S_Dim(Handle, a, b, c, d, e, f, g, h, i8, i8.Length - 1)); }
        public void S_Solid2(double a, double b, double c, double d) { Changing(); Change(Native.jwg_S_Solid2(Handle, a, b, c, d)); }
        public void S_Solid3(double a, double b, double c, double d, double e, double f) { Changing(); Change(Native.jwg_S_Solid3(Handle, a, b, c, d, e, f)); }
        public void S_Solid4(double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_S_Solid4(Handle, a, b, c, d, e, f, g, h)); }
        public void S_SolidC(double a, double b, double c, double d, double e, double f, double g, int h) { Changing(); Change(Native.jwg_S_SolidC(Handle, a, b, c, d, e, f, g, h)); }
        public void S_SolidD(double a, double b, double c, double d, double e, double f, double g, int h) { Changing(); Change(Native.jwg_S_SolidD(Handle, a, b, c, d, e, f, g, h)); }
        public void S_SolidO(double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_S_SolidO(Handle, a, b, c, d, e, f, g, h)); }
        public void S_SolidG(double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_S_SolidG(Handle, a, b, c, d, e, f, g, h)); }
        public void A_LGrp(int a) { Changing(); Change(Native.jwg_A_LGrp(Handle, a)); }
        public void A_Lay(int a) { Changing(); Change(Native.jwg_A_Lay(Handle, a)); }
        public void A_Col(int a, int b) { Changing(); Change(Native.jwg_A_Col(Handle, a, b)); }
        public void A_Ltp(int a, int b) { Changing(); Change(Native.jwg_A_Ltp(Handle, a, b)); }
        public void A_Wid(int a) { Changing(); Change(Native.jwg_A_Wid(Handle, a)); }
        public void A_Mjs(int a, double b, double c, double d, int e, int f) { Changing(); Change(Native.jwg_A_Mjs(Handle, a, b, c, d, e, f)); }
        public void A_Mbs(int a) { Changing(); Change(Native.jwg_A_Mbs(Handle, a)); }
        public void A_Font(string a) { Changing(); var a8 = Utf8.Encode(a); Change(Native.jwg_A_Font(Handle, a8, a8.Length - 1)); }
        public void A_PCol(int a, int b) { Changing(); Change(Native.jwg_A_PCol(Handle, a, b)); }
        public void A_SCol(int a) { Changing(); Change(Native.jwg_A_SCol(Handle, a)); }
        public void A_SColRGB(int a, int b, int c) { Changing(); Change(Native.jwg_A_SColRGB(Handle, a, b, c)); }
        public void A_Attr(int a) { Changing(); Change(Native.jwg_A_Attr(Handle, a)); }
        public void A_Line(double a, double b, double c, double d) { Changing(); Change(Native.jwg_A_Line(Handle, a, b, c, d)); }
        public void A_Ten(double a, double b) { Changing(); Change(Native.jwg_A_Ten(Handle, a, b)); }
        public void A_Mark(double a, double b, double c, double d, int e) { Changing(); Change(Native.jwg_A_Mark(Handle, a, b, c, d, e)); }
        public void A_Circle(double a, double b, double c) { Changing(); Change(Native.jwg_A_Circle(Handle, a, b, c)); }
        public void A_Arc(double a, double b, double c, double d, double e, double f, double g) { Changing(); Change(Native.jwg_A_Arc(Handle, a, b, c, d, e, f, g)); }
        public void A_Text(int a, double b, double c, double d, double e, string f) { Changing(); var f8 = Utf8.Encode(f); Change(Native.jwg_A_Text(Handle, a, b, c, d, e, f8, f8.Length - 1)); }
        public void A_Dim(double a, double b, double c, double d, double e, double f, double g, double h, string i) { Changing(); var i8 = Utf8.Encode(i); Change(Native.jwg_A_Dim(Handle, a, b, c, d, e, f, g, h, i8, i8.Length - 1)); }
        public void A_Solid2(double a, double b, double c, double d) { Changing(); Change(Native.jwg_A_Solid2(Handle, a, b, c, d)); }
        public void A_Solid3(double a, double b, double c, double d, double e, double f) { Changing(); Change(Native.jwg_A_Solid3(Handle, a, b, c, d, e, f)); }
        public void A_Solid4(double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_A_Solid4(Handle, a, b, c, d, e, f, g, h)); }
        public void A_SolidC(double a, double b, double c, double d, double e, double f, double g, int h) { Changing(); Change(Native.jwg_A_SolidC(Handle, a, b, c, d, e, f, g, h)); }
        public void A_SolidD(double a, double b, double c, double d, double e, double f, double g, int h) { Changing(); Change(Native.jwg_A_SolidD(Handle, a, b, c, d, e, f, g, h)); }
        public void A_SolidO(double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_A_SolidO(Handle, a, b, c, d, e, f, g, h)); }
        public void A_SolidG(double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_A_SolidG(Handle, a, b, c, d, e, f, g, h)); }
        public void A_Line(EntAttr at, double a, double b, double c, double d) { Changing(); Change(Native.jwg_A_LineAt(Handle, ref at, a, b, c, d)); }
        public void A_Ten(EntAttr at, double a, double b) { Changing(); Change(Native.jwg_A_TenAt(Handle, ref at, a, b)); }
        public void A_Mark(EntAttr at, double a, double b, double c, double d, int e) { Changing(); Change(Native.jwg_A_MarkAt(Handle, ref at, a, b, c, d, e)); }
        public void A_Circle(EntAttr at, double a, double b, double c) { Changing(); Change(Native.jwg_A_CircleAt(Handle, ref at, a, b, c)); }
        public void A_Arc(EntAttr at, double a, double b, double c, double d, double e, double f, double g) { Changing(); Change(Native.jwg_A_ArcAt(Handle, ref at, a, b, c, d, e, f, g)); }
        public void A_Text(EntAttr at, int a, double b, double c, double d, double e, string f) { Changing(); var f8 = Utf8.Encode(f); Change(Native.jwg_A_TextAt(Handle, ref at, a, b, c, d, e, f8, f8.Length - 1)); }
        public void A_Dim(EntAttr at, double a, double b, double c, double d, double e, double f, double g, double h, string i) { Changing(); var i8 = Utf8.Encode(i); Change(Native.jwg_A_DimAt(Handle, ref at, a, b, c, d, e, f, g, h, i8, i8.Length - 1)); }
        public void A_Solid2(EntAttr at, double a, double b, double c, double d) { Changing(); Change(Native.jwg_A_Solid2At(Handle, ref at, a, b, c, d)); }
        public void A_Solid3(EntAttr at, double a, double b, double c, double d, double e, double f) { Changing(); Change(Native.jwg_A_Solid3At(Handle, ref at, a, b, c, d, e, f)); }
        public void A_Solid4(EntAttr at, double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_A_Solid4At(Handle, ref at, a, b, c, d, e, f, g, h)); }
        public void A_SolidC(EntAttr at, double a, double b, double c, double d, double e, double f, double g, int h) { Changing(); Change(Native.jwg_A_SolidCAt(Handle, ref at, a, b, c, d, e, f, g, h)); }
        public void A_SolidD(EntAttr at, double a, double b, double c, double d, double e, double f, double g, int h) { Changing(); Change(Native.jwg_A_SolidDAt(Handle, ref at, a, b, c, d, e, f, g, h)); }
        public void A_SolidO(EntAttr at, double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_A_SolidOAt(Handle, ref at, a, b, c, d, e, f, g, h)); }
        public void A_SolidG(EntAttr at, double a, double b, double c, double d, double e, double f, double g, double h) { Changing(); Change(Native.jwg_A_SolidGAt(Handle, ref at, a, b, c, d, e, f, g, h)); }
    }
}
