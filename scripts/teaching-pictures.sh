#!/usr/bin/env bash
# Grabs every teaching window (analysis, both players, check, practice) on the
# graphs whose pictures matter most: K5, K6 without a matching, K30, two
# triangles, a graph in pieces, seven pieces, a bridge, a star, a loop,
# Königsberg (read through --import --subdivide), and two directed graphs
# read by "Открыть для разбора…" (one-way streets and the de Bruijn graph of
# binary words of length 3), into OUT (default
# build/teaching-pictures), offscreen, to be looked at before a release.
# Usage: scripts/teaching-pictures.sh [PROGRAM [OUT]]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/grafokhod}")
out=$(realpath -m "${2:-build/teaching-pictures}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The script lines that build a graph of N vertices from "a-b" pairs.
graph() {
    local n=$1
    shift
    printf 'set Edit1 %s\nclick Button6\n' "$n"
    for pair in "$@"; do
        printf 'set Edit2 %s\nset Edit3 %s\nclick Button7\n' "${pair%-*}" "${pair#*-}"
    done
}

complete() {
    local n=$1 pairs=()
    for ((a = 1; a <= n; ++a)); do
        for ((b = a + 1; b <= n; ++b)); do pairs+=("$a-$b"); done
    done
    graph "$n" "${pairs[@]}"
}

# Every window of the graph built by the lines on standard input, named NAME.
windows() {
    local name=$1 walk=$2
    {
        cat
        printf 'menu N8\ngrab %s/%s-analysis.png analysis\n' "$out" "$name"
        printf 'menu N9\nstep 7\ngrab %s/%s-player-stack.png player\n' "$out" "$name"
        printf 'set Algorithm fleury\nstep 5\ngrab %s/%s-player-fleury.png player\n' "$out" "$name"
        printf 'menu N10\nset Answer %s\nclick Check\ngrab %s/%s-check.png check\n' "$walk" "$out" "$name"
        printf 'menu N12\n'
        for v in $walk; do printf 'practice %s\n' "$v"; done
        printf 'practice hint\ngrab %s/%s-practice.png practice\n' "$out" "$name"
    } > "$work/$name.script"
    "$program" --script "$work/$name.script"
}

complete 5 | windows k5 "1 2 3 4 5 1 3"
graph 6 1-3 1-4 1-5 1-6 2-3 2-4 2-5 2-6 3-5 3-6 4-5 4-6 | windows k6-less-matching "1 3 2 4 1 5 3 6 4 5 2 6 1"
complete 30 | windows k30 "1 2 3 4 5 6"
graph 5 1-2 2-3 3-1 1-4 4-5 5-1 | windows two-triangles "1 2 3 1 4 5"
graph 8 1-2 2-3 3-1 4-5 6-7 | windows pieces "1 2 3 1 4"
graph 15 1-2 3-4 5-6 7-8 9-10 11-12 13-14 | windows seven-pieces "1 2 3"
graph 6 1-2 2-3 3-1 3-4 4-5 5-6 6-4 | windows bridge "3 1 2 3"
graph 4 1-2 1-3 1-4 | windows star "2 1 3"
printf '1 1\n1 2\n2 3\n3 1\n' > "$work/loop.txt"
"$program" --import "$work/loop.txt" "$work/loop.gph" --subdivide > /dev/null
printf 'answer %s\nmenu N2\n' "$work/loop.gph" | windows loop "1 2 3 1"
printf 'A B\nA B\nA C\nA C\nA D\nB D\nC D\n' > "$work/koenigsberg.txt"
"$program" --import "$work/koenigsberg.txt" "$work/koenigsberg.gph" --subdivide > /dev/null
printf 'answer %s\nmenu N2\n' "$work/koenigsberg.gph" | windows koenigsberg "1 2 5 1 3 6 1 4 2"
printf 'digraph streets {\n  1 -> 2; 2 -> 3; 3 -> 4; 4 -> 1; 1 -> 3; 2 -> 4;\n}\n' > "$work/streets.dot"
printf 'answer %s\nmenu N13\n' "$work/streets.dot" | windows streets "1 2 3 4 1 3"
"$program" --de-bruijn 2 3 --out "$work/bruijn.dot" > /dev/null
printf 'answer %s\nmenu N13\n' "$work/bruijn.dot" | windows de-bruijn "1 1 2 3 2 4 4 3"
ls "$out"
