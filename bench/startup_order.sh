#!/bin/bash
# Lists the program's own functions that run from its start until it rests
# with no board, for the linker to lay them side by side at the front of the
# program's text (app/start/startup_order.txt): the pages a start touches
# then hold start-up code only, instead of every page of the program holding
# a little of it. Run it on a build of the window after a change to what the
# start does; a function it misses still works, it just lies elsewhere.
#
#   bench/startup_order.sh path/to/kestro-setup > app/start/startup_order.txt
#
# Runs the program under callgrind on a private Xvfb for REST seconds
# (default 20: valgrind runs it some fifty times slower).
set -eu

program=$1
rest=${REST:-20}
out=$(mktemp -d)
displayfile=$out/display
exec {displayfd}>"$displayfile"
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$out"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done

DISPLAY=:$(cat "$displayfile") QT_QPA_PLATFORM=xcb \
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$out/cg" "$program" \
    >/dev/null 2>&1 &
run=$!
sleep "$rest"
kill -TERM $run
wait $run || true

# Callgrind names each function once as "(id) name" and by its id after
# that; "ob=" says whose code follows. Only the program's own count.
echo "# The sections of the functions that ran while the window started and"
echo "# came to rest with no board: written by bench/startup_order.sh."
awk -v program="$(basename "$program")" '
    /^c?ob=/ { id = $0; sub(/^c?ob=/, "", id); name = id; sub(/ .*/, "", id)
               if (name ~ / /) { sub(/^[^ ]* /, "", name); objects[id] = name }
               if ($0 ~ /^ob=/) own = objects[id] ~ ("/" program "$") }
    /^c?fn=/ { id = $0; sub(/^c?fn=/, "", id); name = id; sub(/ .*/, "", id)
               if (name ~ / /) { sub(/^[^ ]* /, "", name); names[id] = name }
               if ($0 ~ /^fn=/ && own) ran[names[id]] = 1 }
    END {
        for (f in ran) {
            # Before main: the initialisers of the constants of each file.
            if (f ~ /^_GLOBAL__sub_I_/ || f == "main") print ".text.startup." f
            if (f !~ /^_Z/) continue
            print ".text." f
            # A constructor or destructor of a class without virtual bases
            # is one function under two names, in the section of the second.
            if (sub(/C1E/, "C2E", f) || sub(/D1E/, "D2E", f)) print ".text." f
        }
    }' "$out/cg" | LC_ALL=C sort -u
# Everything else after them: gold would put what it is not told of first.
echo ".text.startup.*"
echo ".text.*"
