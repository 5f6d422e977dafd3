#!/bin/sh
# Usage: scripts/check-runpath.sh PROGRAM...
# Fails when a program's RUNPATH (or RPATH) holds an empty entry or one that
# is relative: the loader reads either against the working folder, so a
# library placed there would be loaded.
status=0
for program in "$@"; do
  if ! dynamic=$(readelf -d "$program"); then
    echo "$program: not a program readelf reads"
    status=1
    continue
  fi
  printf '%s\n' "$dynamic" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p' | while IFS= read -r paths; do
    # Every entry on a line of its own, the empty ones as empty lines.
    printf '%s\n' "$paths" | tr ':' '\n' | while IFS= read -r entry; do
      case "$entry" in
        /*|'$ORIGIN'|'$ORIGIN/'*) ;;
        *) echo "$program: RUNPATH [$paths] holds the entry '$entry'"; exit 1 ;;
      esac
    done || exit 1
  done || status=1
done
exit $status
