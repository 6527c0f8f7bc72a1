#!/usr/bin/env python3
"""Follows every relative link of the documents a package ships.

    check_links.py ROOT [MIN_DOCUMENTS]

Every Markdown file under ROOT (an unpacked package or an install prefix) is
read; each link and picture in it, [text](target) or ![text](target), that is no
URL must lead to a file or folder that is there, and its #anchor, if any, to a
heading of the Markdown file it leads to. Code (fenced blocks, indented blocks,
`spans`) is not looked at. Fails when fewer than MIN_DOCUMENTS (default 1)
documents are found: a package without its documents checks nothing.
"""
import os
import re
import sys
import unicodedata

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")


def prose(text):
    """The text without its code: fenced blocks, indented blocks and spans."""
    out, fenced, previous_blank = [], False, True
    for line in text.split("\n"):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            previous_blank = False
            continue
        if fenced:
            continue
        if line.startswith("    ") and previous_blank:
            continue  # an indented code block, which a blank line opens
        previous_blank = line.strip() == ""
        out.append(re.sub(r"`[^`]*`", "", line))
    return "\n".join(out)


def slug(heading):
    """The anchor a Markdown renderer gives a heading (GitHub's rule)."""
    text = re.sub(r"`", "", heading.strip().lower())
    text = "".join(c for c in text
                   if c in " -_" or unicodedata.category(c)[0] in "LN")
    return text.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    found, seen = set(), {}
    for line in prose(text).split("\n"):
        m = re.match(r"#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not m:
            continue
        base = slug(m.group(1))
        n = seen.get(base, 0)
        found.add(base if n == 0 else f"{base}-{n}")
        seen[base] = n + 1
    return found


def main():
    root = sys.argv[1]
    least = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    documents, links, broken = 0, 0, []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(".md"):
                continue
            documents += 1
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = prose(f.read())
            shown = os.path.relpath(path, root)
            for target in LINK.findall(text):
                if re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", target):
                    continue  # a URL
                links += 1
                file_part, _, anchor = target.partition("#")
                leads_to = os.path.normpath(os.path.join(folder, file_part)) if file_part else path
                if not os.path.exists(leads_to):
                    broken.append(f"{shown}: {target} leads nowhere")
                elif anchor and leads_to.endswith(".md") and anchor not in anchors(leads_to):
                    broken.append(f"{shown}: {target}: no heading #{anchor} there")
                elif not os.path.realpath(leads_to).startswith(os.path.realpath(root)):
                    broken.append(f"{shown}: {target} leads out of the package")
    if documents < least:
        print(f"FAIL: {documents} documents under {root}, expected at least {least}",
              file=sys.stderr)
        sys.exit(1)
    if broken:
        print("FAIL: broken links:\n  " + "\n  ".join(broken), file=sys.stderr)
        sys.exit(1)
    print(f"ok: {links} links in {documents} documents under {root} lead where they say")


if __name__ == "__main__":
    main()
