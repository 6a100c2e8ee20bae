#!/usr/bin/python3
"""Walks the Kestro Setup window with the keyboard while Orca runs, as a blind
user would, and prints what Orca said after each key, with how long it took.

Run inside tools/a11y-session --orca, which starts the X server, the desktop
accessibility bus and the window. Orca speaks through speech-dispatcher and
espeak-ng to ALSA's null device (PulseAudio output stalls Orca without a
sound server); every utterance is also written to a log with its time, by
a customization that Orca loads from its preferences folder.
  orca-walk.py APP [STARTED] [WALK]
STARTED is when the window was started, in seconds since the epoch.
WALK is "tour" (every control, a change, the lamps, the status bar),
"trace" (a bouncing switch's trace opened from its lamp),
"flood" (Tab stops while every lamp changes; start the demo with
--every-lamp) or "news" (the encoder lists, quick presses on the lamp under
the keyboard, the open board leaving)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

APP = sys.argv[1] if len(sys.argv) > 1 else "kestro-demo"
# The application name the program gives itself, which the accessibility
# bus shows in place of the file name.
SHOWN_AS = {"kestro-demo": "Kestro Setup demo", "kestro-setup": "Kestro Setup"}
STARTED = float(sys.argv[2]) if len(sys.argv) > 2 else time.time()
WALK = sys.argv[3] if len(sys.argv) > 3 else "tour"

CUSTOMIZATION = '''
import os, time
import orca.speech as speech
_log = open(os.environ["KESTRO_ORCA_SPEECH_LOG"], "a", buffering=1)
_speak = speech._speak
def _logged(text, acss, interrupt):
    _log.write("%.3f\\t%s\\n" % (time.time(), text))
    return _speak(text, acss, interrupt)
speech._speak = _logged
'''

SPEECHD = '''
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
'''


def prepare(home):
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write(CUSTOMIZATION)
    speechd = os.path.join(home, "config", "speech-dispatcher")
    os.makedirs(os.path.join(speechd, "modules"))
    with open(os.path.join(speechd, "speechd.conf"), "w") as f:
        f.write(SPEECHD)
    shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf",
                os.path.join(speechd, "modules"))
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_RUNTIME_DIR=runtime, KESTRO_ORCA_SPEECH_LOG=os.path.join(home, "speech.log"))
    return prefs, env


class Speech:
    def __init__(self, path):
        self.path = path
        self.offset = 0

    def since(self, start):
        """Utterances logged after start, as (seconds after start, text)."""
        heard = []
        if not os.path.exists(self.path):
            return heard
        with open(self.path) as f:
            f.seek(self.offset)
            for line in f:
                stamp, _, text = line.rstrip("\n").partition("\t")
                if float(stamp) >= start:
                    heard.append((float(stamp) - start, text))
            self.offset = f.tell()
        return heard


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False)


def press(keys):
    """Keys as xdotool names; "Insert+KP_Enter*2" presses KP_Enter twice
    with Insert (Orca's key) held, quickly enough to count as a double press."""
    for key in keys.split():
        if key.startswith("Insert+"):
            inner, _, times = key[len("Insert+"):].partition("*")
            xdotool("keydown", "Insert")
            for _ in range(int(times or 1)):
                xdotool("key", "--delay", "60", inner)
            xdotool("keyup", "Insert")
        else:
            name, _, times = key.partition("*")
            xdotool("key", "--delay", "120", *([name] * int(times or 1)))


def at(seconds):
    """Waits until the window has been up for `seconds` (the demo's board of
    version 1.1 leaves at 55 s, 115 s, ... and comes back 5 s later)."""
    delay = STARTED + seconds - time.time()
    if delay > 0:
        time.sleep(delay)


# Where a walk starts, found by role so that the walk holds in every
# language the window speaks: the serial list is the window's first combo
# box, the rotary switch's pulses its only check box.
SERIAL_LIST = "combo box"
ROTARY_PULSES = "check box"


def focus(role_name):
    """Puts the keyboard on the window's first control of the role named
    role_name, through the accessibility bus: where a walk starts."""
    import pyatspi
    for _ in range(20):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name not in (APP, SHOWN_AS.get(APP)):
                continue
            found = pyatspi.findDescendant(
                app, lambda x: x is not None and x.getRoleName() == role_name)
            if found is None:
                continue
            found.queryComponent().grabFocus()
            time.sleep(0.3)
            if found.getState().contains(pyatspi.STATE_FOCUSED):
                return
        time.sleep(0.5)
    print(f"could not focus the window's first {role_name}", flush=True)


def step(speech, label, keys, listen, focusing=None):
    start = time.time()
    if focusing:
        focus(focusing)
    if keys:
        press(keys)
    time.sleep(listen)
    heard = speech.since(start)
    said = " | ".join(f"({t:.2f} s) {text}" for t, text in heard) or "(nothing)"
    if os.environ.get("ORCA_WALK_XFOCUS"):
        said += " [X focus: " + subprocess.run(["xdotool", "getwindowfocus", "getwindowname"],
                                               capture_output=True, text=True).stdout.strip() + "]"
    print(f"[{start - STARTED:6.1f} s] {label}: {said}", flush=True)
    return heard


def next_leave():
    """When the demo's board of version 1.1 next leaves: 55 s after start,
    then every minute."""
    since = time.time() - STARTED
    return 55 + 60 * max(0, int((since - 55) // 60) + 1)


def tour(speech):
    at(5)  # both boards listed, the newest open
    step(speech, "on the serial list", "", 2, focusing=SERIAL_LIST)
    step(speech, "Tab to encoder 1", "Tab", 2)
    step(speech, "Where Am I (KP_Enter)", "KP_Enter", 3)
    step(speech, "Down: encoder 1 to the next mode", "Down", 3)
    step(speech, "Up: back", "Up", 3)
    step(speech, "Tab to encoder 9", "Tab", 2)
    step(speech, "Tab past the encoders to the pulse width", "Tab*15", 4)
    step(speech, "Tab to the check box", "Tab", 2)
    step(speech, "Tab to the starting position", "Tab", 2)
    step(speech, "Tab past the button test's two buttons to the lamps", "Tab*3", 3)
    step(speech, "Right, Down: lamp 10", "Right Down", 2)
    step(speech, "Space on a lamp", "space", 1.5)
    step(speech, "Where Am I on a lamp", "KP_Enter", 2.5)
    step(speech, "Tab to the self diagnostic", "Tab", 2)
    step(speech, "Space: run it", "space", 3)
    step(speech, "Orca's status bar command (Insert+KP_Enter twice)", "Insert+KP_Enter*2", 4)
    step(speech, "Orca's title command (Insert+KP_Enter)", "Insert+KP_Enter", 2.5)
    step(speech, "Tab, Tab to Load", "Tab Tab", 2.5)
    leave = next_leave()
    at(leave - 1)
    step(speech, f"listening: the board of version 1.1 leaves at {leave} s, comes back at "
         f"{leave + 5} s", "", 7.5)
    # Where it is listed depends on when it came back: one of Down and Up
    # picks it.
    heard = step(speech, "Down on the serial list: open the board of version 1.1", "Down", 2,
                 focusing=SERIAL_LIST)
    if not any("1.1" in text for _, text in heard):
        step(speech, "Up: open the board of version 1.1", "Up", 2)
    step(speech, "flat review: the next line (KP_Page_Up)", "KP_Page_Up", 1.2,
         focusing=ROTARY_PULSES)
    step(speech, "the object under review (Insert+KP_Begin)", "Insert+KP_Begin", 1.6)
    step(speech, "flat review: the next line", "KP_Page_Up", 1.2)
    step(speech, "the object under review", "Insert+KP_Begin", 1.6)
    step(speech, "Shift+Tab, Shift+Tab: the ring without the version-gated controls",
         "shift+Tab shift+Tab", 1.5)


def flood(speech):
    at(5)
    step(speech, "on the serial list", "", 2, focusing=SERIAL_LIST)
    step(speech, "Where Am I", "KP_Enter", 2)
    late = []
    for n in range(12):
        heard = step(speech, f"Tab stop {n + 1}", "Tab", 1.5)
        late.append(heard[0][0] if heard else None)
    step(speech, "Tab to the lamps", "Tab*10", 3)
    step(speech, "on the lamp for 3 s", "", 3)
    step(speech, "Right: the next lamp", "Right", 2)
    spoken = [t for t in late if t is not None and t <= 1.0]
    step(speech, "Where Am I", "KP_Enter", 3)
    step(speech, "listening for anything still to come", "", 10)
    heard = [t for t in late if t is not None]
    print(f"Tab stops spoken within 1 s: {len(spoken)} of {len(late)}; "
          f"slowest {max(heard) if heard else float('nan'):.2f} s", flush=True)


def to_lamps(speech):
    """From the serial list through encoder 1 to the first lamp, once both
    demo boards are listed."""
    at(5)
    step(speech, "on the serial list", "", 2, focusing=SERIAL_LIST)
    step(speech, "Tab to encoder 1", "Tab", 2.5)
    step(speech, "Tab to the lamps", "Tab*21", 2.5)


def news(speech):
    to_lamps(speech)
    # Into each minute KD-0002 presses B80 for 160 ms at 30.95 s, B86 for
    # 178 ms at 33.65 s and B87 for 231 ms at 34.10 s.
    step(speech, "Down*9 Right*7: lamp 80", "Down*9 Right*7", 1)
    at(30.5)
    step(speech, "listening on lamp 80: B80 pressed for 160 ms at 30.95 s", "", 1.5)
    step(speech, "Right*6: lamp 86", "Right*6", 1)
    at(33.75)
    step(speech, "Right: lamp 87 while B86 is lit", "Right", 0.3)
    step(speech, "listening: B87 pressed for 231 ms at 34.10 s", "", 1.5)
    heard = step(speech, "Down on the serial list: open the board of version 1.1", "Down", 2.5,
                 focusing=SERIAL_LIST)
    if not any("1.1" in text for _, text in heard):
        step(speech, "Up: open the board of version 1.1", "Up", 2.5)
    at(54.5)
    step(speech, "listening: the open board of version 1.1 leaves at 55 s", "", 5)
    step(speech, "Where Am I", "KP_Enter", 2.5)


def trace(speech):
    to_lamps(speech)
    # KD-0002's B37 bounced at 1.7 s and 2.6 s: a press of 2 ms, a gap of
    # 3 ms, then the press itself.
    step(speech, "Down*4 Right*4: lamp 37", "Down*4 Right*4", 2)
    step(speech, "Enter: its trace", "Return", 4)
    step(speech, "Where Am I on the trace", "KP_Enter", 4)
    step(speech, "plus: zoom in", "plus", 3)
    step(speech, "Left: earlier", "Left", 3)
    step(speech, "Escape: back to the lamp", "Escape", 2.5)


def main():
    home = tempfile.mkdtemp(prefix="orca-walk-")
    prefs, env = prepare(home)
    orca = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file",
                             os.path.join(home, "orca-debug.out")] if os.environ.get(
                                 "ORCA_DEBUG") else ["orca", "--replace", "-u", prefs],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    speech = Speech(env["KESTRO_ORCA_SPEECH_LOG"])
    time.sleep(6)
    xdotool("search", "--sync", "--onlyvisible", "--name", "Kestro - Ver", "windowfocus", "--sync")
    time.sleep(1)
    step(speech, "Orca up, window focused", "", 1)
    {"tour": tour, "flood": flood, "news": news, "trace": trace}[WALK](speech)
    orca.terminate()
    orca.wait(timeout=10)
    print(f"speech log and Orca's files: {home}")


main()
