// line_lengths in C#: writes the length of every selected line beside it, as a
// text along the line, on the host's current layer group and layer in the host's
// current text kind.
//
//   mono LineLengths.exe [FILE]   FILE: JWC_TEMP.TXT in the current folder (the
//                                 folder the host's batch file runs in) by default
//
// Exit status: 0 written, 3 no exchange file to read, 4 the file could not be written.
using System;
using JwwGaibu;

static class LineLengths
{
    static int Main(string[] args)
    {
        string file = args.Length > 0 ? args[0] : Jwg.TempFile;
        // 1. Read: the selection, the drawing's settings and the host's current ones.
        Model jg;
        try { jg = Jwg.Open(file); }
        catch (OpenException)
        {
            Console.Error.WriteLine("line_lengths: cannot read " + file);
            return 3;
        }
        using (jg)
        {
            // 2. From here on the writer state remembers what was written.
            jg.S_Init();

            // 3. Write, in the units the file was written in ("bz": paper millimetres).
            if (jg.Zusun) jg.SendMem("bz");
            jg.S_LGrp(jg.CurLGrp);
            jg.S_Lay(jg.CurLay);
            jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, 0);
            foreach (EntLine l in jg.EntLine)
            {
                double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
                // Read from left to right (or upwards): a line drawn backwards gets
                // its text the right way up.
                if (dx < 0 || (dx == 0 && dy < 0)) { dx = -dx; dy = -dy; }
                double length = Math.Sqrt((l.x2 - l.x1) * (l.x2 - l.x1) + (l.y2 - l.y1) * (l.y2 - l.y1));
                string text = MyFunc.FloatToText(MyFunc.Round(length * 100) / 100);
                // The text starts at the line's middle; S_Text skips a zero direction.
                jg.S_Text(0, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2, dx, dy, text);
            }

            // 4. Hand the commands back, in the encoding the host used.
            if (jg.Save(file) != TSaveResult.Written)
            {
                Console.Error.WriteLine("line_lengths: could not write " + file);
                return 4;
            }
        }
        return 0;
    }
}
