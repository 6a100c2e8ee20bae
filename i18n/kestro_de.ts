<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <source>close any other program that uses it, then unplug and replug the board</source>
        <translation>andere Programme schließen, die sie benutzen, dann die Platine aus- und wieder einstecken</translation>
    </message>
    <message>
        <source>the udev rule is installed: unplug and replug the board</source>
        <translation>die udev-Regel ist installiert: die Platine aus- und wieder einstecken</translation>
    </message>
    <message>
        <source>install the udev rule %1, then unplug and replug the board</source>
        <translation>die udev-Regel %1 installieren, dann die Platine aus- und wieder einstecken</translation>
    </message>
    <message>
        <source>Access to the Kestro board at %1 was refused: %2.</source>
        <translation>Der Zugriff auf die Kestro-Platine unter %1 wurde verweigert: %2.</translation>
    </message>
    <message>
        <source>To install it, run: %1</source>
        <translation>Installieren mit: %1</translation>
    </message>
</context>
<context>
    <name>Board help</name>
    <message>
        <source>No Kestro board found: plug one in. Device Manager shows a Kestro board with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware IDs; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Keine Kestro-Platine gefunden: bitte eine anstecken. Der Geräte-Manager zeigt Kestro-Platinen mit VID_%1 und PID_%2 bis PID_%3 oder PID_%4 bis PID_%5 unter ihren Hardware-IDs; erscheint keine, ein anderes Kabel oder einen anderen Port probieren. Zum Umsehen ohne Platine kestro-demo starten.</translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in. lsusb shows a Kestro board as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Keine Kestro-Platine gefunden: bitte eine anstecken. lsusb zeigt Kestro-Platinen als ID %1:%2 bis %1:%3 oder %1:%4 bis %1:%5; erscheint keine, ein anderes Kabel oder einen anderen Port probieren. Zum Umsehen ohne Platine kestro-demo starten.</translation>
    </message>
</context>
<context>
    <name>ButtonTest</name>
    <message>
        <source>held when the test began</source>
        <translation>bei Testbeginn schon gedrückt</translation>
    </message>
    <message>
        <source>reports were lost</source>
        <translation>Reports gingen verloren</translation>
    </message>
    <message>
        <source>the board was unplugged</source>
        <translation>die Platine wurde abgezogen</translation>
    </message>
    <message>
        <source>still held</source>
        <translation>noch gedrückt</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 buttons tried</source>
        <comment>%n of %1 buttons tried</comment>
        <translation>
            <numerusform>%n von %1 Tasten getestet</numerusform>
            <numerusform>%n von %1 Tasten getestet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports lost</source>
        <comment>about %n report lost</comment>
        <translation>
            <numerusform>etwa %n Report verloren</numerusform>
            <numerusform>etwa %n Reports verloren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n reports lost</source>
        <comment>at least %n report lost</comment>
        <translation>
            <numerusform>mindestens %n Report verloren</numerusform>
            <numerusform>mindestens %n Reports verloren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports lost</source>
        <comment>%n report lost</comment>
        <translation>
            <numerusform>%n Report verloren</numerusform>
            <numerusform>%n Reports verloren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n lost</source>
        <comment>about %n lost</comment>
        <translation>
            <numerusform>etwa %n verloren</numerusform>
            <numerusform>etwa %n verloren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n lost</source>
        <comment>at least %n lost</comment>
        <translation>
            <numerusform>mindestens %n verloren</numerusform>
            <numerusform>mindestens %n verloren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>%n lost</comment>
        <translation>
            <numerusform>%n verloren</numerusform>
            <numerusform>%n verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, reports may have been lost</source>
        <translation>%1, evtl. Reports verloren</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>%n Tastendruck</numerusform>
            <numerusform>%n Tastendrücke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bounces</source>
        <comment>%n bounce</comment>
        <translation>
            <numerusform>%n Preller</numerusform>
            <numerusform>%n Preller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <comment>%n report</comment>
        <translation>
            <numerusform>%n Report</numerusform>
            <numerusform>%n Reports</numerusform>
        </translation>
    </message>
    <message>
        <source>A short between their wires, or a matrix ghost?</source>
        <translation>Ein Kurzschluss zwischen ihren Drähten oder eine Geistertaste in der Matrix?</translation>
    </message>
    <message>
        <source>B%1 and B%2 were never pressed alone: always together. %3</source>
        <translation>B%1 und B%2 wurden nie allein gedrückt, immer nur zusammen. %3</translation>
    </message>
    <message>
        <source>B%1 was never pressed alone: always with %2. %3</source>
        <translation>B%1 wurde nie allein gedrückt, immer nur mit %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Encoder %1: %2 of %n steps against the turn. A worn or bouncing contact, or the wrong mode?</source>
        <comment>Encoder %1: %2 of %n step against the turn. A worn or bouncing contact, or the wrong mode?</comment>
        <translation>
            <numerusform>Encoder %1: %2 von %n Schritt gegen die Drehrichtung. Abgenutzter oder prellender Kontakt, oder der falsche Modus?</numerusform>
            <numerusform>Encoder %1: %2 von %n Schritten gegen die Drehrichtung. Abgenutzter oder prellender Kontakt, oder der falsche Modus?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoders %1 pulse for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss their steps. A pulse width of %4 ms would do.</source>
        <comment>Encoder %1 pulses for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss its steps. A pulse width of %4 ms would do.</comment>
        <translation>
            <numerusform>Die Pulse von Encoder %1 dauern teils nur %2&#xa0;ms, kürzer als ein Bild eines Spiels mit 60 Bildern pro Sekunde (%3&#xa0;ms): ein Spiel kann seine Schritte verpassen. Eine Pulsdauer von %4&#xa0;ms würde reichen.</numerusform>
            <numerusform>Die Pulse der Encoder %1 dauern teils nur %2&#xa0;ms, kürzer als ein Bild eines Spiels mit 60 Bildern pro Sekunde (%3&#xa0;ms): ein Spiel kann ihre Schritte verpassen. Eine Pulsdauer von %4&#xa0;ms würde reichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</source>
        <comment>One button bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</comment>
        <translation>
            <numerusform>Eine Taste hat geprellt: %1. Ein Druck, der weniger als %2&#xa0;ms nach dem Loslassen derselben Taste kommt oder kürzer als %3&#xa0;ms ist, gilt als Preller. Abgenutzter oder verschmutzter Kontakt?</numerusform>
            <numerusform>%n Tasten haben geprellt: %1. Ein Druck, der weniger als %2&#xa0;ms nach dem Loslassen derselben Taste kommt oder kürzer als %3&#xa0;ms ist, gilt als Preller. Abgenutzter oder verschmutzter Kontakt?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to judge yet: no button was pressed and no encoder turned.</source>
        <translation>Noch nichts zu beurteilen: keine Taste gedrückt und kein Encoder gedreht.</translation>
    </message>
    <message>
        <source>reports may have been lost</source>
        <translation>evtl. Reports verloren</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>it is a symbolic link; give the name of the file it points to instead</source>
        <translation>das ist ein symbolischer Link; bitte den Namen der Datei angeben, auf die er zeigt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is read-only; make it writable first, or save under another name</source>
        <translation>die Datei ist schreibgeschützt; erst den Schreibschutz aufheben oder unter anderem Namen speichern</translation>
    </message>
    <message>
        <source>%1; the file may be cut short, and the whole new one is kept as %2 in the same folder</source>
        <translation>%1; die Datei ist womöglich unvollständig, die ganze neue liegt als %2 im selben Ordner</translation>
    </message>
    <message>
        <source>%1; the new file is kept as %2 and the old one as %3, in the same folder</source>
        <translation>%1; die neue Datei liegt als %2 und die alte als %3 im selben Ordner</translation>
    </message>
    <message>
        <source>%1; the old file is gone, and the new one is kept as %2 in the same folder</source>
        <translation>%1; die alte Datei ist weg, die neue liegt als %2 im selben Ordner</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
</context>
<context>
    <name>GameSight</name>
    <message numerus="yes">
        <source>Games see all %n buttons.</source>
        <comment>Games see all %n buttons.</comment>
        <translation>
            <numerusform>Spiele sehen alle %n Tasten.</numerusform>
            <numerusform>Spiele sehen alle %n Tasten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games see none of the board&apos;s %n buttons.</source>
        <comment>Games see none of the board&apos;s %n buttons.</comment>
        <translation>
            <numerusform>Spiele sehen keine der %n Tasten der Platine.</numerusform>
            <numerusform>Spiele sehen keine der %n Tasten der Platine.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games see buttons 1–%1 of %2 (the Linux joystick interface stops at %1).</source>
        <translation>Spiele sehen die Tasten 1–%1 von %2 (die Joystick-Schnittstelle von Linux endet bei %1).</translation>
    </message>
    <message numerus="yes">
        <source>Games see %1 of the board&apos;s %n buttons: %2.</source>
        <comment>Games see %1 of the board&apos;s %n buttons: %2.</comment>
        <translation>
            <numerusform>Spiele sehen %1 der %n Tasten der Platine: %2.</numerusform>
            <numerusform>Spiele sehen %1 der %n Tasten der Platine: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game sees this board: the system made no joystick of it.</source>
        <translation>Kein Spiel sieht diese Platine: das System hat sie nicht als Joystick eingerichtet.</translation>
    </message>
    <message>
        <source>Games read buttons from an input device that the kernel makes of a joystick or gamepad, and it made none of this board. Only programs that read the board&apos;s HID node, as this one does, see its buttons.</source>
        <translation>Spiele lesen Tasten von einem Eingabegerät, das der Kernel für einen Joystick oder ein Gamepad anlegt, und für diese Platine hat er keines angelegt. Nur Programme, die wie dieses den HID-Knoten der Platine lesen, sehen ihre Tasten.</translation>
    </message>
    <message>
        <source>Buttons %1 have no key code in the board&apos;s input device, so no program that reads joysticks (games, SDL, evdev, joydev) sees them; only programs that read the board&apos;s HID node do, as this one does.</source>
        <translation>Die Tasten %1 haben im Eingabegerät der Platine keinen Tastencode, daher sieht sie kein Programm, das Joysticks liest (Spiele, SDL, evdev, joydev); nur Programme, die wie dieses den HID-Knoten der Platine lesen, sehen sie.</translation>
    </message>
    <message>
        <source>Every button has a key code in the board&apos;s input device.</source>
        <translation>Jede Taste hat einen Tastencode im Eingabegerät der Platine.</translation>
    </message>
    <message>
        <source>Games read them through %1, which you may read.</source>
        <translation>Spiele lesen sie über %1, und Sie haben Leserechte darauf.</translation>
    </message>
    <message>
        <source>Games you run cannot read %1, the node that carries the buttons.</source>
        <translation>Von Ihnen gestartete Spiele können %1 nicht lesen, den Knoten mit den Tasten.</translation>
    </message>
    <message>
        <source>The system lets only some users read %1: start the game from the desktop you are logged in at, or have the administrator give you the node&apos;s group.</source>
        <translation>Das System lässt nur bestimmte Benutzer %1 lesen: das Spiel vom Desktop aus starten, an dem Sie angemeldet sind, oder sich vom Administrator in die Gruppe des Knotens aufnehmen lassen.</translation>
    </message>
    <message>
        <source>DirectInput games see buttons 1–128, the Game Controllers panel shows only 1–32, and XInput games see none.</source>
        <translation>DirectInput-Spiele sehen die Tasten 1–128, „Gamecontroller“ in der Systemsteuerung zeigt nur 1–32, XInput-Spiele sehen keine.</translation>
    </message>
    <message>
        <source>Windows hands a joystick&apos;s first 128 buttons to games through DirectInput. Its Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and up look dead there while games see them. XInput is for gamepads of the Xbox kind only.</source>
        <translation>Windows gibt die ersten 128 Tasten eines Joysticks über DirectInput an Spiele weiter. Das Fenster „Gamecontroller“ (joy.cpl) zeigt nur die ersten 32, daher wirken die Tasten ab 33 dort tot, obwohl Spiele sie sehen. XInput ist nur für Gamepads nach Art des Xbox-Controllers.</translation>
    </message>
    <message>
        <source>Windows names this board “%1”, the name it kept from the first board it saw with these IDs.</source>
        <translation>Windows nennt diese Platine „%1“, nach der ersten Platine, die es mit diesen IDs gesehen hat.</translation>
    </message>
    <message>
        <source>To have it shown by its own name again, delete the key %1 (in regedit, or with reg delete &quot;%1&quot; /f) and plug the board in again.</source>
        <translation>Damit sie wieder unter ihrem eigenen Namen erscheint, den Schlüssel %1 löschen (in regedit oder mit reg delete &quot;%1&quot; /f) und die Platine neu anstecken.</translation>
    </message>
</context>
<context>
    <name>GamesReceived</name>
    <message numerus="yes">
        <source>Games received all %n buttons pressed.</source>
        <comment>Games received the %n button pressed.</comment>
        <translation>
            <numerusform>Spiele erhielten die gedrückte Taste (%n).</numerusform>
            <numerusform>Spiele erhielten alle %n gedrückten Tasten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reach them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Spiele erhielten %1 von %n gedrückten Taste: %2 erreicht sie nie.</numerusform>
            <numerusform>Spiele erhielten %1 von %n gedrückten Tasten: %2 erreichen sie nie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Which presses reach games is measured only where you may read %1. Logged-in users normally may read joysticks: run this program from the desktop you are logged in at.</source>
        <translation>Welche Tastendrücke Spiele erreichen, lässt sich nur messen, wo Sie %1 lesen dürfen. Angemeldete Benutzer dürfen Joysticks normalerweise lesen: Starten Sie dieses Programm auf dem Desktop, an dem Sie angemeldet sind.</translation>
    </message>
    <message>
        <source>Games do not receive this board&apos;s presses while another program holds it.</source>
        <translation>Spiele erhalten die Tastendrücke dieser Platine nicht, solange ein anderes Programm sie für sich belegt.</translation>
    </message>
    <message>
        <source>Another program took the board&apos;s input device for itself (EVIOCGRAB), so its presses reach that program alone. Close it (a key mapper, a remote desktop, a controller tool) and games receive them again.</source>
        <translation>Ein anderes Programm hat das Eingabegerät der Platine für sich belegt (EVIOCGRAB), daher erreichen ihre Tastendrücke nur dieses Programm. Schließen Sie es (eine Tastenbelegung, einen Remote-Desktop, ein Controller-Werkzeug), dann erhalten Spiele sie wieder.</translation>
    </message>
    <message>
        <source>Windows lists no game controller for this board: games do not see it.</source>
        <translation>Windows führt für diese Platine keinen Gamecontroller: Spiele sehen sie nicht.</translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reaches them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Spiele erhielten %1 von %n gedrückten Taste: %2 erreicht sie nie.</numerusform>
            <numerusform>Spiele erhielten %1 von %n gedrückten Tasten: %2 erreicht sie nie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The button test&lt;/b&gt; only listens: it writes nothing to the board. Press every switch and turn every encoder. A ring inside a lamp marks a button pressed since the test began, a zigzag at its foot one that bounced; the legend under the lamps says so, and the pointer resting on a lamp shows its figures. “Last pressed” names the latest. Test Report… names the board and gives the verdicts: buttons never pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too short for a game with the pulse width that would do, bounces, or no fault with the figures behind it. A button held when the test begins or is reset counts as pressed once, its length unknown. Reset Test starts again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Der Tastentest&lt;/b&gt; liest nur mit: er schreibt nichts auf die Platine. Jeden Schalter drücken und jeden Encoder drehen. Ein Ring innen in einer Lampe markiert eine Taste, die seit Testbeginn gedrückt wurde, ein Zickzack an ihrem unteren Rand eine, die geprellt hat; die Legende unter den Lampen erklärt das, und der Mauszeiger auf einer Lampe zeigt ihre Werte. „Zuletzt gedrückt“ nennt die letzte. „Testbericht…“ nennt die Platine und gibt die Befunde: Tasten, die nie allein gedrückt wurden (ein Kurzschluss oder eine Geistertaste), Encoder-Schritte gegen die Drehrichtung, Pulse, die für ein Spiel zu kurz sind, mit der Pulsdauer, die reichen würde, Preller, oder kein Fehler samt den Zahlen dazu. Eine Taste, die beim Start oder Neustart des Tests gedrückt ist, zählt als einmal gedrückt, Dauer unbekannt. „Test neu starten“ beginnt von vorn.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (the same work from a command prompt)</source>
        <translation>%1 (dasselbe an der Eingabeaufforderung)</translation>
    </message>
    <message>
        <source>%1, and %2 for the same work from a terminal</source>
        <translation>%1, und %2 für dasselbe im Terminal</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configures and tests Kestro USB button-box boards: it lists the boards attached by serial number, shows the 128 buttons of the open board live, writes each setting change to the board at once and runs the board&apos;s self diagnostic.&lt;/p&gt;%6&lt;p&gt;Keys: Ctrl+S Save…, Ctrl+O Load…, Ctrl+Q quit, F1 this help.&lt;/p&gt;&lt;p&gt;Manual: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>The manual pages and the README are in English. Keys as the keyboard labels them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Konfiguriert und testet Kestro-USB-Button-Box-Platinen: listet die angeschlossenen Platinen nach Seriennummer auf, zeigt die 128 Tasten der geöffneten Platine live, schreibt jede geänderte Einstellung sofort auf die Platine und startet den Selbsttest der Platine.&lt;/p&gt;%6&lt;p&gt;Tastenkürzel: Strg+S Speichern…, Strg+O Laden…, Strg+Q Beenden, F1 diese Hilfe.&lt;/p&gt;&lt;p&gt;Handbuch: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Lizenz: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>README.md at the top of the source tree</source>
        <translation>README.md im Hauptordner der Quellen</translation>
    </message>
    <message>
        <source>About Kestro Setup</source>
        <translation>Über Kestro Setup</translation>
    </message>
</context>
<context>
    <name>LampFigures</name>
    <message>
        <source>B%1: not pressed since the test began.</source>
        <translation>B%1: seit Testbeginn nicht gedrückt.</translation>
    </message>
    <message numerus="yes">
        <source>Presses: %n</source>
        <translation>
            <numerusform>Tastendrücke: %n</numerusform>
            <numerusform>Tastendrücke: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Length: %1 ms</source>
        <translation>Dauer: %1&#xa0;ms</translation>
    </message>
    <message>
        <source>Lengths: %1 to %2 ms</source>
        <translation>Dauer: %1 bis %2&#xa0;ms</translation>
    </message>
    <message>
        <source>Length unknown: %1</source>
        <translation>Dauer unbekannt: %1</translation>
    </message>
    <message>
        <source>Steps of encoder %1, not presses</source>
        <translation>Schritte von Encoder %1, keine Tastendrücke</translation>
    </message>
    <message numerus="yes">
        <source>Bounces: %n</source>
        <translation>
            <numerusform>Preller: %n</numerusform>
            <numerusform>Preller: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pressed alone: always with %1</source>
        <translation>Nie allein gedrückt: immer mit %1</translation>
    </message>
</context>
<context>
    <name>LampGrid</name>
    <message>
        <source>%1, no game sees it</source>
        <translation>%1, kein Spiel sieht sie</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>tried, bounced</source>
        <translation>getestet, geprellt</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>getestet</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>nicht getestet</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>Zeile %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>pressed, %1</source>
        <translation>gedrückt, %1</translation>
    </message>
    <message>
        <source>released</source>
        <translation>losgelassen</translation>
    </message>
    <message>
        <source>released and pressed again</source>
        <translation>losgelassen und wieder gedrückt</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>gedrückt</translation>
    </message>
    <message numerus="yes">
        <source>pressed %n times, held</source>
        <translation>
            <numerusform>%n-mal gedrückt, bleibt gedrückt</numerusform>
            <numerusform>%n-mal gedrückt, bleibt gedrückt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pressed and released %n times</source>
        <translation>
            <numerusform>%n-mal gedrückt und losgelassen</numerusform>
            <numerusform>%n-mal gedrückt und losgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>pressed and released</source>
        <translation>gedrückt und losgelassen</translation>
    </message>
    <message>
        <source>pressed and released, %1 ms</source>
        <translation>gedrückt und losgelassen, %1 ms</translation>
    </message>
    <message>
        <source>%1, its presses reached no game</source>
        <translation>%1, ihre Tastendrücke erreichten kein Spiel</translation>
    </message>
</context>
<context>
    <name>LampLegend</name>
    <message>
        <source>held now</source>
        <translation>jetzt gedrückt</translation>
    </message>
    <message>
        <source>A red lamp: its button is held now.</source>
        <translation>Eine rote Lampe: ihre Taste ist gerade gedrückt.</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>getestet</translation>
    </message>
    <message>
        <source>A ring inside the lamp&apos;s edge: its button was pressed since the test began.</source>
        <translation>Ein Ring innen am Rand der Lampe: ihre Taste wurde seit Testbeginn gedrückt.</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>geprellt</translation>
    </message>
    <message>
        <source>A zigzag along the lamp&apos;s foot: its contact bounced.</source>
        <translation>Ein Zickzack am unteren Rand der Lampe: ihr Kontakt hat geprellt.</translation>
    </message>
    <message>
        <source>What the lamps show</source>
        <translation>Was die Lampen zeigen</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
</context>
<context>
    <name>Load</name>
    <message>
        <source>%1 was made from %2.</source>
        <translation>%1 stammt von %2.</translation>
    </message>
    <message>
        <source>%1 was made from %2, version %3.</source>
        <translation>%1 stammt von %2, Version %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; nothing was written.</source>
        <translation>%1 kann nicht gelesen werden: %2; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not loaded: %2; nothing was written.</source>
        <translation>%1 wurde nicht geladen: %2; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>it is not a Kestro settings file</source>
        <translation>das ist keine Kestro-Einstellungsdatei</translation>
    </message>
    <message>
        <source>it was made by a newer version of Kestro Setup</source>
        <translation>sie stammt von einer neueren Version von Kestro Setup</translation>
    </message>
    <message>
        <source>it holds a setting this version of Kestro Setup does not know: %1</source>
        <translation>sie enthält eine Einstellung, die diese Version von Kestro Setup nicht kennt: %1</translation>
    </message>
    <message>
        <source>it gives a setting a value this version of Kestro Setup does not know: %1</source>
        <translation>sie enthält für eine Einstellung einen Wert, den diese Version von Kestro Setup nicht kennt: %1</translation>
    </message>
    <message>
        <source>it gives %1 a value this version of Kestro Setup does not know: %2</source>
        <translation>sie enthält für %1 einen Wert, den diese Version von Kestro Setup nicht kennt: %2</translation>
    </message>
    <message>
        <source>the board did not accept %1</source>
        <translation>%1 (von der Platine nicht angenommen)</translation>
    </message>
    <message>
        <source>the board does not hold %1 as the file has it</source>
        <translation>%1 (auf der Platine anders als in der Datei)</translation>
    </message>
    <message>
        <source>the board did not report %1 afterwards</source>
        <translation>%1 (von der Platine danach nicht gemeldet)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>After loading %1, %2.</source>
        <translation>Nach dem Laden von %1: %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has an unknown one)</source>
        <translation>%1 (braucht Version %2; die Platine hat eine unbekannte)</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has %3)</source>
        <translation>%1 (braucht Version %2; die Platine hat %3)</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was written.</source>
        <translation>%1 antwortete nicht mehr, während der Dialog offen war; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The board did not report its settings; nothing was written.</source>
        <translation>Die Platine hat ihre Einstellungen nicht gemeldet; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written: this board does not admit %1 from %2.</source>
        <translation>Es wurde nichts geschrieben: diese Platine lässt %1 aus %2 nicht zu.</translation>
    </message>
    <message>
        <source>The board already holds every setting of %1.</source>
        <translation>Die Platine hat bereits alle Einstellungen aus %1.</translation>
    </message>
    <message>
        <source>Nothing was written from %1.</source>
        <translation>Aus %1 wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 written and read back.</source>
        <comment>%n setting of %1 written and read back.</comment>
        <translation>
            <numerusform>%n Einstellung aus %1 geschrieben und zurückgelesen.</numerusform>
            <numerusform>%n Einstellungen aus %1 geschrieben und zurückgelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a Kestro settings file (its text breaks off at line %1, column %2)</source>
        <translation>das ist keine Kestro-Einstellungsdatei (ihr Text bricht in Zeile %1, Spalte %2 ab)</translation>
    </message>
</context>
<context>
    <name>NoFault</name>
    <message>
        <source>No fault seen in %1 and %2.</source>
        <translation>Kein Fehler in %1 und %2 gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>%n Tastendruck</numerusform>
            <numerusform>%n Tastendrücken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n encoder steps</source>
        <comment>%n encoder step</comment>
        <translation>
            <numerusform>%n Encoder-Schritt</numerusform>
            <numerusform>%n Encoder-Schritten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>%1: no display to open the window on (kestroctl works without one)
</source>
        <translation>%1: kein Display, auf dem sich das Fenster öffnen ließe (kestroctl läuft auch ohne)
</translation>
    </message>
    <message>
        <source>%1: the window could not start. Qt said:
</source>
        <translation>%1: das Fenster konnte nicht starten. Qt meldete:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Siehe „%1 --help“.
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>The open board turns all 128 lamps on and off at every poll, to try a screen reader under load.</source>
        <translation>Die geöffnete Platine schaltet bei jeder Abfrage alle 128 Lampen an und aus, um einen Screenreader unter Last zu testen.</translation>
    </message>
    <message>
        <source>%1 (demo: simulated boards)</source>
        <translation>%1 (Demo: simulierte Platinen)</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <source>Configures and tests Kestro USB button-box boards. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Konfiguriert und testet Kestro-USB-Button-Box-Platinen. Die Optionen des Qt-Toolkits (-platform, -style …) werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>The Kestro Setup window on two simulated boards, without any hardware. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Das Fenster von Kestro Setup mit zwei simulierten Platinen, ganz ohne Hardware. Die Optionen des Qt-Toolkits (-platform, -style …) werden ebenfalls angenommen.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>The board did not report all its settings; nothing was saved.</source>
        <translation>Die Platine hat nicht alle Einstellungen gemeldet; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Einstellungen in %1 gespeichert.</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was saved.</source>
        <translation>%1 antwortete nicht mehr, während der Dialog offen war; es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>Self diagnostic</name>
    <message>
        <source>Asks the board to check itself. The result, beside the button and on the status line, is Passed, or Failed on B and the number of the button input that failed (Failed on B17).</source>
        <translation>Lässt die Platine sich selbst prüfen. Das Ergebnis, neben der Schaltfläche und in der Statuszeile, ist „Bestanden“ oder „Fehler bei B“ mit der Nummer des fehlerhaften Tasteneingangs („Fehler bei B17“).</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed on B%1</source>
        <translation>Fehler bei B%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>How long the button pulse of one encoder step lasts. A game that reads the buttons 60 times a second can miss a pulse shorter than about 17 ms.</source>
        <translation>Wie lange der Tastenpuls eines Encoder-Schritts dauert. Ein Spiel, das die Tasten 60-mal pro Sekunde abfragt, kann einen Puls unter etwa 17&#xa0;ms verpassen.</translation>
    </message>
    <message>
        <source>On: turning a rotary switch produces button pulses, for a game that takes one press per position. Off: for a game that reads where the switch stands. To see which you have, turn a switch with the button test running: a pulse lights the lamp of the position briefly; otherwise the lamp of the position the switch stands at stays lit.</source>
        <translation>An: Drehschalter erzeugen beim Drehen Tastenpulse, für Spiele, die einen Tastendruck pro Stellung erwarten. Aus: für Spiele, die lesen, wo der Schalter steht. Um zu sehen, was eingestellt ist, einen Schalter bei laufendem Tastentest drehen: ein Puls lässt die Lampe der Stellung kurz aufleuchten; sonst bleibt die Lampe der Stellung an, in der der Schalter steht.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: Auto, or 2 to 33, on boards of version %1. Leave it at Auto unless the button test shows a switch&apos;s positions on other lamps than those you wired them to; then try the starting position that puts them there. To check, turn each switch through its positions with the button test running and watch which lamps light.</source>
        <translation>Die Stellung, bei der die Platine die Drehschalter beginnen lässt: Auto oder 2 bis 33, auf Platinen der Version %1. Auf Auto lassen, außer der Tastentest zeigt die Stellungen eines Schalters auf anderen Lampen als denen, auf die Sie sie verdrahtet haben; dann die Startposition probieren, die sie dorthin bringt. Zum Prüfen jeden Schalter bei laufendem Tastentest durch seine Stellungen drehen und beobachten, welche Lampen leuchten.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>Encoder %1</translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation>Pulsdauer</translation>
    </message>
    <message>
        <source>Rotary switch produces button pulses</source>
        <translation>Drehschalter erzeugen Tastenpulse</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Rotary switches starting position</source>
        <translation>Startposition der Drehschalter</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 oder neuer</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Counting mode of rotary encoder %1; encoders 1 to 8 run down the left column, 9 to 16 down the right. Each step of the encoder pulses %2 one way and %3 the other; with Off it drives neither. Encoders differ in how many steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them differently: choose the mode in which one click makes one step. To check, turn the knob one click at a time and watch lamps %4 and %5, or the steps in the test report: if one click makes two steps, or none, try another mode.</source>
        <translation>Zählmodus von Encoder %1; die Encoder 1 bis 8 liegen in der linken Spalte von oben nach unten, 9 bis 16 in der rechten. Jeder Schritt des Encoders gibt in die eine Richtung einen Puls auf %2, in die andere auf %3; mit „aus“ auf keine. Encoder unterscheiden sich darin, wie viele Schritte eine Rastung des Knopfs auslöst, und 1:1, 1:2 und 1:4 zählen sie unterschiedlich: den Modus wählen, in dem eine Rastung genau einen Schritt ergibt. Zum Prüfen den Knopf Rastung für Rastung drehen und die Lampen %4 und %5 beobachten oder die Schritte im Testbericht: ergibt eine Rastung zwei Schritte oder keinen, einen anderen Modus probieren.</translation>
    </message>
    <message>
        <source>Choose the mode in which one click of the knob makes one step.</source>
        <translation>Den Modus wählen, in dem eine Rastung genau einen Schritt ergibt.</translation>
    </message>
    <message>
        <source>How long the button pulse of one encoder step lasts.</source>
        <translation>Wie lange der Tastenpuls eines Encoder-Schritts dauert.</translation>
    </message>
    <message>
        <source>On: each position a rotary switch passes gives a button pulse; off: the button of its position stays held.</source>
        <translation>An: jede Stellung, die ein Drehschalter durchläuft, gibt einen Tastenpuls; aus: die Taste seiner Stellung bleibt gedrückt.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: leave it at Auto unless the button test shows otherwise.</source>
        <translation>Die Stellung, bei der die Platine die Drehschalter beginnen lässt: auf Auto lassen, außer der Tastentest zeigt etwas anderes.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 did not answer the self diagnostic.</source>
        <translation>%1 hat auf den Selbsttest nicht geantwortet.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 passed.</source>
        <translation>Selbsttest von %1 bestanden.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 failed on B%2.</source>
        <translation>Selbsttest von %1: Fehler bei B%2.</translation>
    </message>
    <message>
        <source>%1 could not be opened; %2 is open now.</source>
        <translation>%1 ließ sich nicht öffnen; jetzt ist %2 geöffnet.</translation>
    </message>
    <message>
        <source>%1 stopped answering; %2 is open now.</source>
        <translation>%1 antwortet nicht mehr; jetzt ist %2 geöffnet.</translation>
    </message>
    <message>
        <source>%1 was unplugged; %2 is open now.</source>
        <translation>%1 wurde abgezogen; jetzt ist %2 geöffnet.</translation>
    </message>
    <message>
        <source>%1 is back: pick it in the serial list.</source>
        <translation>%1 ist wieder da: in der Liste der Seriennummern auswählen.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>Encoder %1</translation>
    </message>
    <message>
        <source>pulse width</source>
        <translation>Pulsdauer</translation>
    </message>
    <message>
        <source>rotary switch button pulses</source>
        <translation>Tastenpulse der Drehschalter</translation>
    </message>
    <message>
        <source>rotary switches starting position</source>
        <translation>Startposition der Drehschalter</translation>
    </message>
    <message>
        <source>Encoder %1 set to %2.</source>
        <translation>Encoder %1: jetzt %2.</translation>
    </message>
    <message>
        <source>Pulse width set to %1.</source>
        <translation>Pulsdauer: jetzt %1.</translation>
    </message>
    <message>
        <source>Rotary switch button pulses set to %1.</source>
        <translation>Tastenpulse der Drehschalter: jetzt %1.</translation>
    </message>
    <message>
        <source>Rotary switches starting position set to %1.</source>
        <translation>Startposition der Drehschalter: jetzt %1.</translation>
    </message>
    <message>
        <source>The board did not accept %1.</source>
        <translation>Die Platine hat %1 nicht angenommen.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version unknown.</source>
        <translation>Geöffnet: %1, Seriennummer %2, Version unbekannt.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version %3.</source>
        <translation>Geöffnet: %1, Seriennummer %2, Version %3.</translation>
    </message>
    <message>
        <source>The board does not answer its settings requests: unplug it and plug it in again.</source>
        <translation>Die Platine antwortet nicht auf Abfragen ihrer Einstellungen: bitte abziehen und wieder anstecken.</translation>
    </message>
    <message numerus="yes">
        <source>%n boards attached.</source>
        <comment>%n board attached.</comment>
        <translation>
            <numerusform>%n Platine angeschlossen.</numerusform>
            <numerusform>%n Platinen angeschlossen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in.</source>
        <translation>Keine Kestro-Platine gefunden: bitte eine anstecken.</translation>
    </message>
    <message>
        <source>A Kestro board is plugged in, but the system refused access to it.</source>
        <translation>Eine Kestro-Platine ist angesteckt, aber das System verweigert den Zugriff darauf.</translation>
    </message>
    <message>
        <source>Looking for a Kestro board…</source>
        <translation>Suche nach einer Kestro-Platine…</translation>
    </message>
    <message>
        <source>Board %1 stopped answering: looking for a board…</source>
        <translation>Platine %1 antwortet nicht mehr: Suche nach einer Platine…</translation>
    </message>
    <message>
        <source>Board %1 could not be opened: looking for a board…</source>
        <translation>Platine %1 ließ sich nicht öffnen: Suche nach einer Platine…</translation>
    </message>
    <message>
        <source>The lamps show the test of %1, resumed.</source>
        <translation>Die Lampen zeigen den Test von %1, fortgesetzt.</translation>
    </message>
    <message>
        <source>The lamps show a new test of %1.</source>
        <translation>Die Lampen zeigen einen neuen Test von %1.</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>for a time unknown</source>
        <translation>unbekannt lange</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>gedrückt</translation>
    </message>
    <message>
        <source>released</source>
        <translation>losgelassen</translation>
    </message>
    <message>
        <source>pressed %1</source>
        <translation>%1 gedrückt</translation>
    </message>
    <message>
        <source>released %1</source>
        <translation>%1 losgelassen</translation>
    </message>
    <message>
        <source>B%1 %2</source>
        <translation>B%1 %2</translation>
    </message>
    <message>
        <source>%1 (against the turn)</source>
        <translation>%1 (gegen die Drehrichtung)</translation>
    </message>
    <message>
        <source>%1 (shorter than a game&apos;s frame)</source>
        <translation>%1 (kürzer als ein Bild im Spiel)</translation>
    </message>
    <message>
        <source>%1 (bounce)</source>
        <translation>%1 (Preller)</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>Encoder %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: nothing in this time</source>
        <translation>%1: in dieser Zeit nichts</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <comment>%1, and %n more</comment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Unavailable</name>
    <message>
        <source>no board is open</source>
        <translation>keine Platine geöffnet</translation>
    </message>
    <message>
        <source>the open board takes no settings</source>
        <translation>die geöffnete Platine nimmt keine Einstellungen an</translation>
    </message>
    <message>
        <source>needs a board of version %1</source>
        <translation>braucht eine Platine der Version %1</translation>
    </message>
</context>
<context>
    <name>kestro::GamesLine</name>
    <message>
        <source>The lamps of the buttons no game sees carry a hatched lower left corner.</source>
        <translation>Die Lampen der Tasten, die kein Spiel sieht, haben eine schraffierte linke untere Ecke.</translation>
    </message>
    <message>
        <source>The lamps of the buttons whose presses reached no game carry a solid upper right corner.</source>
        <translation>Die Lampen der Tasten, deren Tastendrücke kein Spiel erreichten, haben eine gefüllte rechte obere Ecke.</translation>
    </message>
</context>
<context>
    <name>kestro::OpenBoardBadge</name>
    <message>
        <source>Open board: %1</source>
        <translation>Geöffnete Platine: %1</translation>
    </message>
    <message>
        <source>The open board, %1: the settings, Save…, Load… and the self diagnostic act on it.</source>
        <translation>Die geöffnete Platine, %1: die Einstellungen, Speichern…, Laden… und der Selbsttest wirken auf sie.</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogram</name>
    <message>
        <source>Length of each press (ms, each bar half an octave)</source>
        <translation>Dauer jedes Tastendrucks (ms, jeder Balken eine halbe Oktave)</translation>
    </message>
    <message>
        <source>a press shorter than %1 ms is a bounce</source>
        <translation>ein Tastendruck kürzer als %1 ms ist ein Preller</translation>
    </message>
    <message>
        <source>a press within %1 ms of a release is a bounce</source>
        <translation>ein Tastendruck weniger als %1 ms nach dem Loslassen ist ein Preller</translation>
    </message>
    <message>
        <source>one frame at 60 Hz: %1 ms</source>
        <translation>ein Bild bei 60 Hz: %1 ms</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogramPanel</name>
    <message>
        <source>Encoder %1</source>
        <translation>Encoder %1</translation>
    </message>
    <message>
        <source>Press lengths of</source>
        <translation>Dauer der Tastendrücke von</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at 60 Hz.</source>
        <translation>
            <numerusform>%1: %n Tastendruck gemessen; %2 kürzer als %3 ms, %4 kürzer als ein Bild bei 60 Hz.</numerusform>
            <numerusform>%1: %n Tastendrücke gemessen; %2 kürzer als %3 ms, %4 kürzer als ein Bild bei 60 Hz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press lengths</source>
        <translation>Dauer der Tastendrücke</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPages</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPdf</name>
    <message>
        <source>encoder %1</source>
        <translation>Encoder %1</translation>
    </message>
    <message>
        <source>Button Test Report</source>
        <translation>Testbericht des Tastentests</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produkt: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Tested from %1 to %2</source>
        <translation>Getestet von %1 bis %2</translation>
    </message>
    <message>
        <source>The system tells nothing of what games see.</source>
        <translation>Das System sagt nichts darüber, was Spiele sehen.</translation>
    </message>
    <message>
        <source>What games see</source>
        <translation>Was Spiele sehen</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Befunde</translation>
    </message>
    <message numerus="yes">
        <source>The traces of %n more are left out: they show in the window.</source>
        <translation>
            <numerusform>%n weiterer Verlauf fehlt hier; das Fenster zeigt ihn.</numerusform>
            <numerusform>%n weitere Verläufe fehlen hier; das Fenster zeigt sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>Press lengths of %1</source>
        <translation>Dauer der Tastendrücke von %1</translation>
    </message>
    <message>
        <source>Not tried: %1.</source>
        <translation>Nicht getestet: %1.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Button Test Report: %1</source>
        <translation>Testbericht des Tastentests: %1</translation>
    </message>
    <message>
        <source>Kestro board %1, %2</source>
        <translation>Kestro-Platine %1, %2</translation>
    </message>
    <message>
        <source>The trace of %1 is above.</source>
        <translation>Der Verlauf von %1 steht weiter oben.</translation>
    </message>
</context>
<context>
    <name>kestro::ReportRender</name>
    <message>
        <source>kestro-setup: cannot read the test from %1: %2</source>
        <translation>kestro-setup: Der Test kann nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>kestro-setup: %1 holds no button test that this version can read</source>
        <translation>kestro-setup: %1 enthält keinen Tastentest, den diese Version lesen kann</translation>
    </message>
    <message>
        <source>kestro-setup: could not save %1: %2.</source>
        <translation>kestro-setup: %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>kestro-setup: --render-report takes the test&apos;s file and the PDF&apos;s</source>
        <translation>kestro-setup: --render-report erwartet die Datei des Tests und die des PDFs</translation>
    </message>
</context>
<context>
    <name>kestro::SettingsFileActions</name>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings of %1 to the board %2?</source>
        <translation>
            <numerusform>%n Einstellung aus %1 auf die Platine %2 schreiben?</numerusform>
            <numerusform>%n Einstellungen aus %1 auf die Platine %2 schreiben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestro settings (*.json)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Kestro-Einstellungen (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>kestro::TestReportDialog</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Testbericht</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Tried</source>
        <translation>Getestet</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Tastendrücke</translation>
    </message>
    <message>
        <source>Bounces</source>
        <translation>Preller</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Steps, first button</source>
        <translation>Schritte, erste Taste</translation>
    </message>
    <message>
        <source>Steps, second button</source>
        <translation>Schritte, zweite Taste</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>CSV speichern…</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Save Test Report</source>
        <translation>Testbericht speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Nothing to test yet: no board is open. Plug in a Kestro board, then press its buttons and turn its encoders; what they do shows here.</source>
        <translation>Noch nichts zu testen: keine Platine geöffnet. Eine Kestro-Platine anstecken, dann ihre Tasten drücken und ihre Encoder drehen; was sie tun, erscheint hier.</translation>
    </message>
    <message>
        <source>Test Report: %1, %2</source>
        <translation>Testbericht: %1, %2</translation>
    </message>
    <message>
        <source>Test Report: %1, version %2, %3</source>
        <translation>Testbericht: %1, Version %2, %3</translation>
    </message>
    <message>
        <source>Board %1, tested since %2.</source>
        <translation>Platine %1, getestet seit %2.</translation>
    </message>
    <message>
        <source>Board %1, version %2, tested since %3.</source>
        <translation>Platine %1, Version %2, getestet seit %3.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Length unknown: %1.</source>
        <translation>Dauer unbekannt: %1.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Gespeichert in %1.</translation>
    </message>
    <message>
        <source>Shortest press (ms)</source>
        <translation>Kürzester Tastendruck (ms)</translation>
    </message>
    <message>
        <source>Longest press (ms)</source>
        <translation>Längster Tastendruck (ms)</translation>
    </message>
    <message>
        <source>Steps against the turn</source>
        <translation>Schritte gegen Drehrichtung</translation>
    </message>
    <message>
        <source>Encoder %1 drives B%2: its pulses are steps, which are not judged as bounces.</source>
        <translation>Encoder %1 steuert B%2: seine Pulse sind Schritte und werden nicht als Preller gewertet.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>Encoder %1</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Verlauf: %1</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Befunde</translation>
    </message>
</context>
<context>
    <name>kestro::TraceDialog</name>
    <message>
        <source>The wheel or + and − zoom; Shift with the wheel, the arrow keys or dragging move along; Home shows all that is kept, End the latest.</source>
        <translation>Mausrad oder + und − zoomen; Umschalt mit dem Mausrad, die Pfeiltasten oder Ziehen verschieben; Pos1 zeigt alles Gespeicherte, Ende das Neueste.</translation>
    </message>
    <message>
        <source>encoder %1 (B%2 and B%3)</source>
        <translation>Encoder %1 (B%2 und B%3)</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>Each pulse of B%1 is a step one way, each of B%2 a step the other way; a step against the turn is ringed. A bracket shows one frame of a game at 60 frames a second beside a pulse shorter than it.</source>
        <translation>Jeder Puls von B%1 ist ein Schritt in die eine Richtung, jeder von B%2 einer in die andere; ein Schritt gegen die Drehrichtung ist eingekreist. Eine Klammer zeigt neben einem kürzeren Puls ein Bild eines Spiels mit 60 Bildern pro Sekunde.</translation>
    </message>
    <message>
        <source>High while pressed, low while released, each change at the time its report came. Shaded: a bounce, a press within %1 ms of the release before it or one shorter than %2 ms.</source>
        <translation>Oben solange gedrückt, unten solange losgelassen, jeder Wechsel zur Zeit seines Reports. Schattiert: ein Preller, ein Tastendruck weniger als %1 ms nach dem Loslassen davor oder einer kürzer als %2 ms.</translation>
    </message>
    <message>
        <source>Showing %1 to %2 ms. %3</source>
        <translation>Angezeigt: %1 bis %2&#xa0;ms. %3</translation>
    </message>
</context>
<context>
    <name>kestro::TraceView</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>gedrückt</translation>
    </message>
    <message>
        <source>released</source>
        <translation>losgelassen</translation>
    </message>
    <message>
        <source>released %1, under %2: a bounce</source>
        <translation>%1 losgelassen, unter %2: ein Preller</translation>
    </message>
    <message>
        <source>pressed %1, under %2: a bounce</source>
        <translation>%1 gedrückt, unter %2: ein Preller</translation>
    </message>
    <message>
        <source>pulse %1; one frame at 60 Hz: %2</source>
        <translation>Puls %1; ein Bild bei 60 Hz: %2</translation>
    </message>
    <message>
        <source>against the turn</source>
        <translation>gegen die Drehrichtung</translation>
    </message>
</context>
<context>
    <name>kestro::frmMain</name>
    <message>
        <source>Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.</source>
        <translation>Encoder %1. Die Encoder 1 bis 8 liegen in der linken Spalte, 9 bis 16 in der rechten.</translation>
    </message>
    <message>
        <source>A ring inside a lamp: its button was pressed since the test began. A zigzag: it bounced. Rest the pointer on a lamp for its figures; Test Report… gives the verdicts.</source>
        <translation>Ein Ring in einer Lampe: ihre Taste wurde seit Testbeginn gedrückt. Ein Zickzack: sie hat geprellt. Den Mauszeiger auf einer Lampe ruhen lassen für ihre Werte; „Testbericht…“ liefert die Befunde.</translation>
    </message>
    <message>
        <source>Test Report…</source>
        <translation>Testbericht…</translation>
    </message>
    <message>
        <source>Reset Test</source>
        <translation>Test neu starten</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Testbericht</translation>
    </message>
    <message>
        <source>Last pressed: none yet</source>
        <translation>Zuletzt gedrückt: noch keine</translation>
    </message>
    <message numerus="yes">
        <source>Last pressed: %1 and %n more</source>
        <translation>
            <numerusform>Zuletzt gedrückt: %1 und %n weitere</numerusform>
            <numerusform>Zuletzt gedrückt: %1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Last pressed: %1</source>
        <translation>Zuletzt gedrückt: %1</translation>
    </message>
    <message>
        <source>Serial number of the open board</source>
        <translation>Seriennummer der geöffneten Platine</translation>
    </message>
    <message>
        <source>Self diagnostic</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Saves the open board&apos;s settings to a file, as kestroctl backup does.</source>
        <translation>Speichert die Einstellungen der geöffneten Platine in eine Datei, wie kestroctl backup.</translation>
    </message>
    <message>
        <source>Writes the settings of a file to the open board: it shows what would change and asks first.</source>
        <translation>Schreibt die Einstellungen aus einer Datei auf die geöffnete Platine: zeigt vorher, was sich ändern würde, und fragt nach.</translation>
    </message>
    <message>
        <source>Button lamps</source>
        <translation>Tastenlampen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Platinendaten</translation>
    </message>
    <message>
        <source>Rotary encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Windows buttons</source>
        <extracomment>The board&apos;s buttons as Windows numbers them for games; not the Windows key of a keyboard.</extracomment>
        <translation>Tasten, wie Windows sie sieht</translation>
    </message>
    <message>
        <source>Encoder %1 mode, buttons %2</source>
        <translation>Modus von Encoder %1, Tasten %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine Angabe</translation>
    </message>
    <message>
        <source>Not available: %1.</source>
        <translation>Nicht verfügbar: %1.</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Self &amp;Diagnostic</source>
        <translation>Selbst&amp;test</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Laden…</translation>
    </message>
    <message>
        <source>Self diagnostic: %1</source>
        <translation>Selbsttest: %1</translation>
    </message>
    <message>
        <source>Joystick buttons</source>
        <extracomment>The board&apos;s buttons as the system numbers them for games.</extracomment>
        <translation>Joystick-Tasten</translation>
    </message>
    <message>
        <source>Asks the board to check itself.</source>
        <translation>Lässt die Platine sich selbst prüfen.</translation>
    </message>
    <message>
        <source>Show the Trace of Encoder %1 (B%2)…</source>
        <translation>Verlauf von Encoder %1 (B%2) zeigen…</translation>
    </message>
    <message>
        <source>Show the Trace of B%1…</source>
        <translation>Verlauf von B%1 zeigen…</translation>
    </message>
</context>
</TS>
