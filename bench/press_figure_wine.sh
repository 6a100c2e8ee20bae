#!/bin/sh
# The press figure read by kestroctl.exe monitor under Wine, in the guest
# kernel: Wine's winebus takes the board from hidraw as Windows' HID class
# driver would, and the Windows reader reads it through hid.dll.
#   bench/press_figure_wine.sh LINUX_BUILD WINDOWS_BUILD [press figure options]
# e.g. bench/press_figure_wine.sh build/default build/windows --stream --period 1
#          --presses 100 --pauses 200
# KESTRO_FIGURE_HOG=N (passed on with HID_VM_ENV) keeps N busy loops running
# in the guest beside it, for a busy machine. KESTRO_HID_LOG=1 shows the
# Windows reader's debug log, runs of reports that came at once among it.
# The Wine prefix is made here first: in the guest that takes minutes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
if [ "${1:-}" != --in-guest ]; then
	prefix=$("$root/tests/device/windows/wine-run" --prefix)
	KESTRO_HOST_PREFIX=$prefix HID_VM_ENV="${HID_VM_ENV:-} KESTRO_HOST_PREFIX" \
		exec "$root/../shared/tools/hid-vm" run --timeout 900 -- "$0" --in-guest "$@"
fi
shift
linux=$1
windows=$2
shift 2

export WINEPREFIX=/tmp/wine-prefix
mkdir -p "$WINEPREFIX/dosdevices"
cp "$KESTRO_HOST_PREFIX"/*.reg "$KESTRO_HOST_PREFIX"/.update-timestamp "$WINEPREFIX/"
ln -s "$KESTRO_HOST_PREFIX/drive_c" "$WINEPREFIX/drive_c"
ln -s ../drive_c "$WINEPREFIX/dosdevices/c:"
ln -s / "$WINEPREFIX/dosdevices/z:"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY
# Wine hears of the board, made after its server started, from udevd.
/lib/systemd/systemd-udevd --daemon 2>/dev/null
# Wine faults executing an image mapped from the 9p share.
cp "$windows/cli/kestroctl.exe" /tmp/kestroctl.exe
# The first Wine process takes long to start; later ones a second or two.
/usr/lib/wine/wine64 /tmp/kestroctl.exe --version >/dev/null
for _ in $(seq "${KESTRO_FIGURE_HOG:-0}"); do (while :; do :; done) & done
"$linux/bench/kestro_press_figure" --monitor --kestroctl "/usr/lib/wine/wine64 /tmp/kestroctl.exe" \
	"$@"
/usr/lib/wine/wineserver -k 2>/dev/null || true
