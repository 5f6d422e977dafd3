#!/usr/bin/env bash
# Out of memory: PROGRAM (an optimised build; the sanitizers cannot run under
# an address-space limit) reads a DOT file of 98,010 edges, an edge list and
# a GraphML file of the same, and checks an answer, under address-space
# limits from too little to enough. Every run must end with status 1 (the
# verdict) or 2 with one Russian line per file that did not fit: never a
# signal, never status 0, never a line in English.
set -euo pipefail
program=$(realpath "${1:?usage: memory-check.sh PROGRAM}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN { s = 3;
             for (i = 0; i < 98010; ++i) { s = (s * 1103515245 + 12345) % 2147483648; a = 1 + s % 99;
                                           s = (s * 1103515245 + 12345) % 2147483648; print a, 1 + s % 99 } }' \
  > "$work/big.txt"
{ echo 'graph G {'; awk '{ print "  " $1 " -- " $2 ";" }' "$work/big.txt"; echo '}'; } > "$work/big.dot"
{ echo '<graphml><graph edgedefault="undirected">'
  awk '{ print "<edge source=\"" $1 "\" target=\"" $2 "\"/>" }' "$work/big.txt"
  echo '</graph></graphml>'; } > "$work/big.graphml"
failures=0
for limit in $(seq 60000 12000 132000); do
  for form in "--explain big.dot" "--explain big.txt big.graphml big.dot" "--fleury big.dot" "--check big.dot 1"; do
    status=0
    (cd "$work" && ulimit -v "$limit" && exec "$program" $form) > /dev/null 2> "$work/err" || status=$?
    # The dynamic loader itself may not fit under the lowest limits: nothing of the program ran.
    if [ "$status" = 127 ] && grep -q 'error while loading shared libraries' "$work/err"; then
      continue
    fi
    english=$(grep -v 'не хватило памяти' "$work/err" | grep -v '^grafokhod: big\.[a-z]*: вершины' || true)
    if [ "$status" != 1 ] && { [ "$status" != 2 ] || [ -n "$english" ] || ! [ -s "$work/err" ]; }; then
      echo "memory check: ulimit -v $limit, $form: status $status: $(head -c 300 "$work/err")" >&2
      failures=$((failures + 1))
    fi
  done
done
if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "memory check: every run under a memory limit ended with its verdict or one line saying memory ran out"
