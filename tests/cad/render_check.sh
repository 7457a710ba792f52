#!/bin/sh
# Renders a DXF file to PDF with LibreCAD, headless, and checks that a page with
# something drawn on it came out.
#
#   render_check.sh DXF OUTPDF
#
# Prints "render ..." lines and exits 0 when the PDF has at least one page with at
# least one painted path, text or image on it; 1 when not; 2 on wrong use.
#
# LibreCAD 2.2 notes:
#  - dxf2pdf's -o, -p and -r options take no value (they are parsed as switches), so the
#    PDF is written with -t into a folder of its own and named after the DXF file;
#  - without -a (fit to page) the drawing mostly lands off the page;
#  - the paper is read from $PLIMMIN/$PLIMMAX in drawing units, so a drawing in metres
#    with limits in millimetres gets a page of hundreds of metres, and small drawings
#    with arcs take seconds to tens of seconds;
#  - a file it cannot read makes it wait on a message box nobody sees: the run is
#    limited by RENDER_TIMEOUT seconds (default 120);
#  - it keeps its settings in $XDG_CONFIG_HOME/LibreCAD, here a folder of this run.

set -u

if [ $# -ne 2 ]; then
    echo "usage: render_check.sh DXF OUTPDF" >&2
    exit 2
fi
dxf=$1
out=$2
limit=${RENDER_TIMEOUT:-120}

if [ ! -r "$dxf" ]; then
    echo "render failed: cannot read $dxf"
    exit 1
fi
for tool in librecad pdfinfo timeout python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "render failed: $tool is not installed"
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/ostravelin_render.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
mkdir "$work/pdf" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
# LibreCAD names the PDF after the DXF: a copy under a known name gives a known PDF name.
cp "$dxf" "$work/drawing.dxf" || exit 1

start=$(date +%s.%N)
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    timeout -k 5 "$limit" librecad dxf2pdf -a -t "$work/pdf" "$work/drawing.dxf" >"$work/log" 2>&1
rc=$?
end=$(date +%s.%N)
seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", e - s }')
echo "render seconds=$seconds librecad-exit=$rc"

pdf="$work/pdf/drawing.pdf"
if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "render failed: librecad did not finish within $limit s" \
        "(it waits on a message box when it cannot read the file)"
    sed 's/^/render log: /' "$work/log" | head -20
    exit 1
fi
if [ "$rc" -ne 0 ] || [ ! -s "$pdf" ]; then
    echo "render failed: librecad wrote no PDF"
    sed 's/^/render log: /' "$work/log" | head -20
    exit 1
fi

pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
bytes=$(wc -c <"$pdf" | tr -d ' ')
echo "render pdf bytes=$bytes pages=${pages:-0}"
if [ -z "$pages" ] || [ "$pages" -lt 1 ]; then
    echo "render failed: pdfinfo finds no page"
    exit 1
fi

# The painting operators in the page content streams: an empty page has only a clip path.
ops=$(python3 - "$pdf" <<'PY'
import re, sys, zlib
data = open(sys.argv[1], "rb").read()
paint = {b"S", b"s", b"f", b"f*", b"F", b"B", b"B*", b"b", b"b*", b"Tj", b"TJ", b"Do", b"sh"}
count = 0
for m in re.finditer(rb"stream\r?\n(.*?)endstream", data, re.S):
    raw = m.group(1)
    try:
        raw = zlib.decompress(raw)
    except zlib.error:
        pass
    count += sum(1 for token in raw.split() if token in paint)
print(count)
PY
)
echo "render paint-operations=${ops:-0}"

mkdir -p "$(dirname "$out")" && cp "$pdf" "$out" || exit 1
if [ "${ops:-0}" -lt 1 ]; then
    echo "render failed: the page is blank"
    exit 1
fi
echo "render ok"
exit 0
