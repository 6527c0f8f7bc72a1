#!/usr/bin/env python3
"""Holds the tool authors' guide to the library it describes.

    check_guide.py GUIDE EXAMPLES_DIR BUILD_DIR WORK_DIR CMAKE GENERATOR CXX CXX_FLAGS LINKER_FLAGS

1. Every ```cpp block of the guide is compiled against this build installed as a
   package: a block with main() must be a file of EXAMPLES_DIR word for word (so
   the guide shows what is built); any other block is compiled as the body of a
   function that has the model `jg` at hand.
2. Each worked example is built and run on the selection the guide shows, and must
   answer exactly what the guide shows; on a missing file it answers with exit
   status 3 and makes no file.
3. Every ```python and ```csharp block is a file of EXAMPLES_DIR word for word.
4. The sample batch file the guide shows is the file in EXAMPLES_DIR, in the form
   the host reads: code page 932, CR LF, the description first, the directives
   #jww, #cd, #bz and #e in that order, then the tool.
"""
import os
import re
import shutil
import subprocess
import sys

FRAGMENT_FRAME = """#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/Program.h>
#include <JwwGaibu/TextFile.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

void GuideFragment{n}([[maybe_unused]] JwwGaibu::TJGdata& jg, [[maybe_unused]] int argc,
                      [[maybe_unused]] char** argv) {{
{body}
}}
"""


# The worked examples: program, its arguments, and the words that end the
# paragraphs before the selection and before the answer it gives.
WORKED = [
    ("line_lengths", [], "Given this selection", "the tool answers:"),
    ("raise_texts", ["5"], "`raise_texts 5` is given this selection", "`raise_texts 5` answers:"),
]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def run(what, args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        fail(f"{what} failed ({result.returncode}):\n{result.stdout}\n{result.stderr}")
    return result


def indented_block_after(text, marker):
    """The indented (four blanks) block that follows the paragraph holding marker."""
    at = text.find(marker)
    if at < 0:
        fail(f"the guide has no '{marker}'")
    lines = text[at:].split("\n")
    block, started = [], False
    for line in lines[1:]:
        if line.startswith("    "):
            block.append(line[4:])
            started = True
        elif started:
            break
    if not block:
        fail(f"no indented block after '{marker}'")
    return block


# The sample batch file: the paragraph that shows it, and the file.
BATCH = ("A batch file as the host wants it", "raise_texts.bat")


def check_batch_file(text, examples):
    shown = indented_block_after(text, BATCH[0])
    with open(os.path.join(examples, BATCH[1]), "rb") as f:
        raw = f.read()
    if not raw.endswith(b"\r\n") or raw.count(b"\n") != raw.count(b"\r\n"):
        fail(f"{BATCH[1]} does not end every line with CR LF")
    try:
        lines = raw.decode("cp932").split("\r\n")[:-1]
    except UnicodeDecodeError as e:
        fail(f"{BATCH[1]} is not code page 932: {e}")
    if lines != shown:
        fail(f"{BATCH[1]} holds {lines}, the guide shows {shown}")
    if not lines[0].startswith("REM ") or lines[0].startswith("REM #"):
        fail(f"{BATCH[1]}'s first line is not the description: {lines[0]}")
    if lines[1:5] != ["REM #jww", "REM #cd", "REM #bz", "REM #e"] or len(lines) < 6 or any(
            line.upper().startswith("REM") for line in lines[5:]):
        fail(f"{BATCH[1]} does not hold the directives, then the tool: {lines[1:]}")


def main():
    (guide, examples, build_dir, work, cmake, generator, cxx, cxx_flags,
     linker_flags) = sys.argv[1:10]
    with open(guide, encoding="utf-8") as f:
        text = f.read()

    shutil.rmtree(work, ignore_errors=True)
    snippets = os.path.join(work, "snippets")
    os.makedirs(snippets)

    check_batch_file(text, examples)

    blocks = re.findall(r"^```cpp\n(.*?)^```$", text, re.S | re.M)
    if not blocks:
        fail("the guide has no C++ examples")
    example_files = {}
    for name in os.listdir(examples):
        if name.endswith(".cpp"):
            with open(os.path.join(examples, name), encoding="utf-8") as f:
                example_files[f.read()] = name
    programs = 0
    for n, block in enumerate(blocks):
        if re.search(r"\bint main\(", block):
            if block not in example_files:
                fail(f"C++ example {n + 1} is a program that differs from every file in "
                     f"{examples}:\n{block}")
            programs += 1
            continue
        body = "\n".join("  " + line if line else "" for line in block.rstrip("\n").split("\n"))
        with open(os.path.join(snippets, f"fragment_{n}.cpp"), "w", encoding="utf-8") as f:
            f.write(FRAGMENT_FRAME.format(n=n, body=body))
    if programs == 0:
        fail("the guide shows no worked example")
    # The tools in other languages it shows are files of EXAMPLES_DIR word for word
    # (the bindings' tests run them).
    for lang, ext in (("python", ".py"), ("csharp", ".cs")):
        shown = re.findall(r"^```%s\n(.*?)^```$" % lang, text, re.S | re.M)
        if not shown:
            fail(f"the guide shows no {lang} tool")
        files = set()
        for name in os.listdir(examples):
            if name.endswith(ext):
                with open(os.path.join(examples, name), encoding="utf-8") as f:
                    files.add(f.read())
        for block in shown:
            if block not in files:
                fail(f"a {lang} block of the guide differs from every file in {examples}:\n{block}")

    # An install the test run shares (JWW_INSTALLED_PREFIX), or one of our own.
    prefix = os.environ.get("JWW_INSTALLED_PREFIX") or os.path.join(work, "prefix")
    build = os.path.join(work, "build")
    if not os.environ.get("JWW_INSTALLED_PREFIX"):
        run("install", [cmake, "--install", build_dir, "--prefix", prefix])
    run("configuring the examples",
        [cmake, "-S", examples, "-B", build, "-G", generator, f"-DCMAKE_CXX_COMPILER={cxx}",
         f"-DCMAKE_PREFIX_PATH={prefix}", f"-DSNIPPETS_DIR={snippets}",
         f"-DCMAKE_CXX_FLAGS={cxx_flags}", f"-DCMAKE_EXE_LINKER_FLAGS={linker_flags}"])
    run("building the guide's examples", [cmake, "--build", build])

    # The worked examples on the selections the guide shows.
    bom = b"\xef\xbb\xbf"
    for program, args, selection_marker, answer_marker in WORKED:
        selection = indented_block_after(text, selection_marker)
        answer = indented_block_after(text, answer_marker)
        exchange = os.path.join(work, "JWC_TEMP.TXT")
        with open(exchange, "wb") as f:
            f.write(bom + "".join(line + "\r\n" for line in selection).encode())
        run(program, [os.path.join(build, program)] + args, cwd=work)
        with open(exchange, "rb") as f:
            got = f.read()
        want = bom + "".join(line + "\r\n" for line in answer).encode()
        if got != want:
            fail(f"{program} answered:\n{got.decode('utf-8', 'replace')}\nthe guide shows:\n"
                 f"{want.decode()}")

        # Its refusal of a missing file, as its header comment says.
        missing = subprocess.run([os.path.join(build, program)] + args + ["nothing.txt"],
                                 cwd=work, capture_output=True)
        if missing.returncode != 3 or os.path.exists(os.path.join(work, "nothing.txt")):
            fail(f"{program} on a missing file: exit {missing.returncode}")
    print(f"ok: {len(blocks)} C++ examples compiled, {len(WORKED)} worked examples answer as shown")


if __name__ == "__main__":
    main()
