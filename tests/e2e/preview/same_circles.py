"""same_circles.py PICTURE.svg COMMANDS.txt: the circles drawn in the picture's
commands group are the "ci" commands of the file (centre and radius, in order),
with the picture's y turned back upward. The picture is parsed by expat."""
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
svg = ET.parse(sys.argv[1]).getroot()
group = next(g for g in svg.iter(NS + "g") if g.get("id") == "commands")
drawn = [(float(c.get("cx")), -float(c.get("cy")), float(c.get("r")))
         for c in group.iter(NS + "circle")]
with open(sys.argv[2], encoding="utf-8-sig") as f:
    written = [tuple(float(v) for v in line.split()[1:4])
               for line in f if line.startswith("ci ") and len(line.split()) == 4]
if not written:
    sys.exit("no circle commands in " + sys.argv[2])
if len(drawn) != len(written) or any(
        abs(a - b) > 1e-9 * max(1, abs(b)) for d, w in zip(drawn, written) for a, b in zip(d, w)):
    sys.exit(f"picture {drawn} != commands {written}")
print(f"{len(drawn)} circles as written")
