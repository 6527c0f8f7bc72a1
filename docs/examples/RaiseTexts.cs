// raise_texts in C#: moves every selected text up by a distance on paper and hands
// the whole selection back to the host, changed.
//
//   mono RaiseTexts.exe MM [FILE]   MM: paper millimetres (a number such as 2.5);
//                                   FILE: JWC_TEMP.TXT in the current folder by default
//
// Exit status: 0 written, 2 usage error, 3 no exchange file to read, 4 the file
// could not be written.
using System;
using JwwGaibu;

static class RaiseTexts
{
    static int Main(string[] args)
    {
        if (args.Length < 1 || args.Length > 2)
        {
            Console.Error.WriteLine("usage: raise_texts MM [FILE]");
            return 2;
        }
        double mm = MyFunc.StrToFloatSafe(args[0]);
        string file = args.Length == 2 ? args[1] : Jwg.TempFile;
        Model jg;
        try { jg = Jwg.Open(file); }
        catch (OpenException)
        {
            Console.Error.WriteLine("raise_texts: cannot read " + file);
            return 3;
        }
        using (jg)
        {
            jg.S_Init();

            // 1. Change the records, and hand them back to the model. A start point is
            // in file units: paper millimetres times the factor of the text's layer group.
            EntText[] texts = jg.EntText;
            for (int i = 0; i < texts.Length; ++i)
                texts[i].y1 += mm * jg.PaperToFileFactor(texts[i].att.LGrp);
            jg.EntText = texts;

            // 2. Hand the selection back: every entity with its own attributes, the
            // texts moved. A stop (the Escape key) empties the buffer: the answer is "hq".
            if (!jg.S_EntAllp()) jg.StopJwwGaibu();

            if (jg.Save(file) != TSaveResult.Written)
            {
                Console.Error.WriteLine("raise_texts: could not write " + file);
                return 4;
            }
        }
        return 0;
    }
}
