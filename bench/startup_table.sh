#!/bin/bash
# How fast the window starts and how still it rests with no board, beside a
# bare Qt 6 window holding one QLabel: start to the window's MapNotify, the
# CPU spent before it, the resident memory SETTLE seconds after the start,
# and the CPU used over IDLE seconds after that. Every program runs on one
# private Xvfb, one at a time, the builds and the bare window taking turns
# in every round, so that the load of the moment falls on all of them alike;
# each run is a fresh process. Prints every run, then medians and the ratios
# to the bare window.
#
#   bench/startup_table.sh ROUNDS NAME=path/to/kestro-setup [NAME=...]
#
# The bare window and the probe are built on the first run into WORK
# (default build/startup-bench), from Qt's pkg-config and Xlib.
# UDEVD=1 starts systemd-udevd for the runs when none runs (inside hid-vm,
# whose /run is its own) and stops it afterwards.
set -eu

rounds=$1
shift
[ $# -ge 1 ] || { echo "usage: $0 ROUNDS NAME=kestro-setup [NAME=...]" >&2; exit 2; }
settle=${SETTLE:-3}
idle=${IDLE:-10}
work=${WORK:-build/startup-bench}
mkdir -p "$work"

if [ ! -x "$work/bare" ]; then
    cat >"$work/bare.cpp" <<'EOF'
#include <QApplication>
#include <QLabel>
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Kestro Setup"));
    label.show();
    return QApplication::exec();
}
EOF
    # shellcheck disable=SC2046
    g++ -O2 -fPIC -o "$work/bare" "$work/bare.cpp" $(pkg-config --cflags --libs Qt6Widgets)
fi

if [ ! -x "$work/map_probe" ]; then
    cat >"$work/map_probe.c" <<'EOF'
/* map_probe SETTLE IDLE PROGRAM: starts PROGRAM on $DISPLAY and prints the
 * ms from the start to the first top-level MapNotify, the CPU ms it spent
 * until then, its resident kB SETTLE s after the start, and the CPU % it
 * used over the IDLE s that follow. Nothing else may map a window meanwhile. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double ms(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long residentKb(pid_t pid) {
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static void sleepMs(double wait) {
    if (wait > 0)
        usleep((useconds_t)(wait * 1e3));
}

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const double settle = atof(argv[1]) * 1e3, idle = atof(argv[2]) * 1e3;
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 2;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const double start = ms(CLOCK_MONOTONIC);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    clockid_t cpu;
    if (pid < 0 || clock_getcpuclockid(pid, &cpu) != 0)
        return 2;
    double mapped = -1, cpuAtMap = -1;
    while (mapped < 0 && ms(CLOCK_MONOTONIC) - start < 30000) {
        while (mapped < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                cpuAtMap = ms(cpu);
                mapped = ms(CLOCK_MONOTONIC) - start;
            }
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        struct timeval wait = {0, 20000};
        if (mapped < 0)
            select(ConnectionNumber(display) + 1, &readable, NULL, NULL, &wait);
    }
    sleepMs(settle - (ms(CLOCK_MONOTONIC) - start));
    const long resident = residentKb(pid);
    const double cpuBefore = ms(cpu), wallBefore = ms(CLOCK_MONOTONIC);
    sleepMs(idle);
    const double idlePercent = 100 * (ms(cpu) - cpuBefore) / (ms(CLOCK_MONOTONIC) - wallBefore);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(display);
    printf("%.1f %.1f %ld %.3f\n", mapped, cpuAtMap, resident, idlePercent);
    return mapped < 0;
}
EOF
    gcc -O2 -o "$work/map_probe" "$work/map_probe.c" -lX11
fi

started_udevd=
if [ "${UDEVD:-0}" = 1 ] && [ ! -S /run/udev/control ]; then
    /lib/systemd/systemd-udevd --daemon
    started_udevd=1
fi
udevd=$([ -S /run/udev/control ] && echo running || echo "not running")

displayfile=$(mktemp)
exec {displayfd}>"$displayfile"
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
results=$(mktemp)
cleanup() {
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -f "$displayfile" "$results"
    # udevd leaves its control socket behind, which would tell the next run
    # (and the program) that a daemon still runs.
    [ -z "$started_udevd" ] || { udevadm control --exit; rm -f /run/udev/control; }
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$displayfile")
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

programs=("bare=$work/bare" "$@")
for round in $(seq 1 "$rounds"); do
    # Each round starts with another program, so none always runs first.
    n=${#programs[@]}
    for i in $(seq 0 $((n - 1))); do
        entry=${programs[$(((i + round - 1) % n))]}
        line=$("$work/map_probe" "$settle" "$idle" "${entry#*=}" 2>/dev/null) || {
            echo "round $round ${entry%%=*}: no window mapped" >&2
            continue
        }
        echo "$round ${entry%%=*} $line" | tee -a "$results"
    done
done

echo
echo "medians of $rounds rounds, $(date +%F), $(nproc) CPUs, $(uname -r), udevd $udevd:"
names="bare"
for entry in "$@"; do names="$names ${entry%%=*}"; done
awk -v names="$names" -v settle="$settle" -v idle="$idle" '
    function median(name, c,    n, v, i, j, t) {
        n = 0
        for (i = 1; i <= rows; ++i)
            if (name_[i] == name) v[++n] = value[i, c]
        for (i = 2; i <= n; ++i)
            for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n == 0 ? 0 : (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2)
    }
    { ++rows; name_[rows] = $2; for (c = 3; c <= 6; ++c) value[rows, c] = $c }
    END {
        count = split(names, name, " ")
        header = "| |"; rule = "|---|"
        for (i = 1; i <= count; ++i) {
            header = header " " name[i] " |"; rule = rule "---|"
            if (i > 1) { header = header " " name[i] " / bare |"; rule = rule "---|" }
        }
        print header; print rule
        split("start → mapped (MapNotify)|CPU before mapping|resident memory " settle " s after start|idle CPU with no board, over " idle " s", label, "|")
        for (c = 3; c <= 6; ++c) {
            line = "| " label[c - 2] " |"
            bare = median("bare", c)
            for (i = 1; i <= count; ++i) {
                m = median(name[i], c)
                if (c <= 4) line = line sprintf(" %.1f ms |", m)
                else if (c == 5) line = line sprintf(" %.1f MB |", m / 1024)
                else line = line sprintf(" %.2f %% |", m)
                if (i == 1) continue
                if (c <= 4) line = line sprintf(" %.2f × |", bare > 0 ? m / bare : 0)
                else if (c == 5) line = line sprintf(" %+.1f MB |", (m - bare) / 1024)
                else line = line " |"
            }
            print line
        }
    }' "$results"
