<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <source>close any other program that uses it, then unplug and replug the board</source>
        <translation>zamknij inne programy, które jej używają, a potem odłącz i podłącz płytkę ponownie</translation>
    </message>
    <message>
        <source>the udev rule is installed: unplug and replug the board</source>
        <translation>reguła udev jest zainstalowana: odłącz i podłącz płytkę ponownie</translation>
    </message>
    <message>
        <source>install the udev rule %1, then unplug and replug the board</source>
        <translation>zainstaluj regułę udev %1, a potem odłącz i podłącz płytkę ponownie</translation>
    </message>
    <message>
        <source>Access to the Kestro board at %1 was refused: %2.</source>
        <translation>Odmowa dostępu do płytki Kestro (%1): %2.</translation>
    </message>
    <message>
        <source>To install it, run: %1</source>
        <translation>Aby ją zainstalować, uruchom: %1</translation>
    </message>
</context>
<context>
    <name>Board help</name>
    <message>
        <source>No Kestro board found: plug one in. Device Manager shows a Kestro board with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware IDs; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Nie znaleziono płytki Kestro: podłącz ją. Menedżer urządzeń pokazuje płytkę Kestro z identyfikatorami sprzętu VID_%1 i PID_%2–PID_%3 lub PID_%4–PID_%5; jeśli żadnej nie widać, spróbuj innego kabla lub portu. Aby rozejrzeć się bez płytki, uruchom kestro-demo.</translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in. lsusb shows a Kestro board as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Nie znaleziono płytki Kestro: podłącz ją. lsusb pokazuje płytkę Kestro jako ID od %1:%2 do %1:%3 lub od %1:%4 do %1:%5; jeśli żadnej nie widać, spróbuj innego kabla lub portu. Aby rozejrzeć się bez płytki, uruchom kestro-demo.</translation>
    </message>
</context>
<context>
    <name>ButtonTest</name>
    <message>
        <source>held when the test began</source>
        <translation>przytrzymany na starcie testu</translation>
    </message>
    <message>
        <source>reports were lost</source>
        <translation>utracono raporty</translation>
    </message>
    <message>
        <source>the board was unplugged</source>
        <translation>płytkę odłączono</translation>
    </message>
    <message>
        <source>still held</source>
        <translation>nadal przytrzymany</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 buttons tried</source>
        <comment>%n of %1 buttons tried</comment>
        <translation>
            <numerusform>Sprawdzono %n ze %1 przycisków</numerusform>
            <numerusform>Sprawdzono %n ze %1 przycisków</numerusform>
            <numerusform>Sprawdzono %n ze %1 przycisków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports lost</source>
        <comment>about %n report lost</comment>
        <translation>
            <numerusform>utracono około %n raportu</numerusform>
            <numerusform>utracono około %n raportów</numerusform>
            <numerusform>utracono około %n raportów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n reports lost</source>
        <comment>at least %n report lost</comment>
        <translation>
            <numerusform>utracono co najmniej %n raport</numerusform>
            <numerusform>utracono co najmniej %n raporty</numerusform>
            <numerusform>utracono co najmniej %n raportów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports lost</source>
        <comment>%n report lost</comment>
        <translation>
            <numerusform>utracono %n raport</numerusform>
            <numerusform>utracono %n raporty</numerusform>
            <numerusform>utracono %n raportów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n lost</source>
        <comment>about %n lost</comment>
        <translation>
            <numerusform>około %n utraconego</numerusform>
            <numerusform>około %n utraconych</numerusform>
            <numerusform>około %n utraconych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n lost</source>
        <comment>at least %n lost</comment>
        <translation>
            <numerusform>co najmniej %n utracony</numerusform>
            <numerusform>co najmniej %n utracone</numerusform>
            <numerusform>co najmniej %n utraconych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>%n lost</comment>
        <translation>
            <numerusform>%n utracony</numerusform>
            <numerusform>%n utracone</numerusform>
            <numerusform>%n utraconych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, reports may have been lost</source>
        <translation>%1, raporty mogły zostać utracone</translation>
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
            <numerusform>%n wciśnięcie</numerusform>
            <numerusform>%n wciśnięcia</numerusform>
            <numerusform>%n wciśnięć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bounces</source>
        <comment>%n bounce</comment>
        <translation>
            <numerusform>%n drganie</numerusform>
            <numerusform>%n drgania</numerusform>
            <numerusform>%n drgań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <comment>%n report</comment>
        <translation>
            <numerusform>%n raport</numerusform>
            <numerusform>%n raporty</numerusform>
            <numerusform>%n raportów</numerusform>
        </translation>
    </message>
    <message>
        <source>A short between their wires, or a matrix ghost?</source>
        <translation>Zwarcie między ich przewodami czy ghosting w matrycy?</translation>
    </message>
    <message>
        <source>B%1 and B%2 were never pressed alone: always together. %3</source>
        <translation>B%1 i B%2 nigdy nie były wciśnięte osobno: zawsze razem. %3</translation>
    </message>
    <message>
        <source>B%1 was never pressed alone: always with %2. %3</source>
        <translation>B%1 nigdy nie był wciśnięty sam: zawsze razem z %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Encoder %1: %2 of %n steps against the turn. A worn or bouncing contact, or the wrong mode?</source>
        <comment>Encoder %1: %2 of %n step against the turn. A worn or bouncing contact, or the wrong mode?</comment>
        <translation>
            <numerusform>Enkoder %1: %2 z %n kroku w przeciwną stronę. Zużyty lub drgający styk czy zły tryb?</numerusform>
            <numerusform>Enkoder %1: %2 z %n kroków w przeciwną stronę. Zużyty lub drgający styk czy zły tryb?</numerusform>
            <numerusform>Enkoder %1: %2 z %n kroków w przeciwną stronę. Zużyty lub drgający styk czy zły tryb?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoders %1 pulse for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss their steps. A pulse width of %4 ms would do.</source>
        <comment>Encoder %1 pulses for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss its steps. A pulse width of %4 ms would do.</comment>
        <translation>
            <numerusform>Enkoder %1 daje impulsy trwające zaledwie %2&#xa0;ms, krócej niż jedna klatka gry przy 60 klatkach na sekundę (%3&#xa0;ms): gra może gubić jego kroki. Wystarczy czas impulsu %4&#xa0;ms.</numerusform>
            <numerusform>Enkodery %1 dają impulsy trwające zaledwie %2&#xa0;ms, krócej niż jedna klatka gry przy 60 klatkach na sekundę (%3&#xa0;ms): gra może gubić ich kroki. Wystarczy czas impulsu %4&#xa0;ms.</numerusform>
            <numerusform>Enkodery %1 dają impulsy trwające zaledwie %2&#xa0;ms, krócej niż jedna klatka gry przy 60 klatkach na sekundę (%3&#xa0;ms): gra może gubić ich kroki. Wystarczy czas impulsu %4&#xa0;ms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</source>
        <comment>One button bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</comment>
        <translation>
            <numerusform>Drgania styków na jednym przycisku: %1. Drganie to wciśnięcie w ciągu %2&#xa0;ms od puszczenia tego samego przycisku albo wciśnięcie krótsze niż %3&#xa0;ms. Zużyty lub zabrudzony styk?</numerusform>
            <numerusform>Drgania styków na %n przyciskach: %1. Drganie to wciśnięcie w ciągu %2&#xa0;ms od puszczenia tego samego przycisku albo wciśnięcie krótsze niż %3&#xa0;ms. Zużyte lub zabrudzone styki?</numerusform>
            <numerusform>Drgania styków na %n przyciskach: %1. Drganie to wciśnięcie w ciągu %2&#xa0;ms od puszczenia tego samego przycisku albo wciśnięcie krótsze niż %3&#xa0;ms. Zużyte lub zabrudzone styki?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to judge yet: no button was pressed and no encoder turned.</source>
        <translation>Na razie nie ma czego oceniać: nie wciśnięto żadnego przycisku ani nie obrócono żadnego enkodera.</translation>
    </message>
    <message>
        <source>reports may have been lost</source>
        <translation>raporty mogły zostać utracone</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>it is a symbolic link; give the name of the file it points to instead</source>
        <translation>to dowiązanie symboliczne; podaj zamiast niego nazwę pliku, na który wskazuje</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is read-only; make it writable first, or save under another name</source>
        <translation>jest tylko do odczytu; najpierw zezwól na zapis albo zapisz pod inną nazwą</translation>
    </message>
    <message>
        <source>%1; the file may be cut short, and the whole new one is kept as %2 in the same folder</source>
        <translation>%1; plik mógł zostać ucięty, a cały nowy zachowano jako %2 w tym samym folderze</translation>
    </message>
    <message>
        <source>%1; the new file is kept as %2 and the old one as %3, in the same folder</source>
        <translation>%1; nowy plik zachowano jako %2, a stary jako %3, w tym samym folderze</translation>
    </message>
    <message>
        <source>%1; the old file is gone, and the new one is kept as %2 in the same folder</source>
        <translation>%1; starego pliku już nie ma, a nowy zachowano jako %2 w tym samym folderze</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the system gave no reason</source>
        <translation>system nie podał przyczyny</translation>
    </message>
</context>
<context>
    <name>GameSight</name>
    <message numerus="yes">
        <source>Games see all %n buttons.</source>
        <comment>Games see all %n buttons.</comment>
        <translation>
            <numerusform>Gry widzą %n przycisk.</numerusform>
            <numerusform>Gry widzą wszystkie %n przyciski.</numerusform>
            <numerusform>Gry widzą wszystkie %n przycisków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games see none of the board&apos;s %n buttons.</source>
        <comment>Games see none of the board&apos;s %n buttons.</comment>
        <translation>
            <numerusform>Gry nie widzą żadnego z %n przycisku płytki.</numerusform>
            <numerusform>Gry nie widzą żadnego z %n przycisków płytki.</numerusform>
            <numerusform>Gry nie widzą żadnego z %n przycisków płytki.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games see buttons 1–%1 of %2 (the Linux joystick interface stops at %1).</source>
        <translation>Gry widzą przyciski 1–%1 z %2 (interfejs joysticka w Linuksie kończy się na %1).</translation>
    </message>
    <message numerus="yes">
        <source>Games see %1 of the board&apos;s %n buttons: %2.</source>
        <comment>Games see %1 of the board&apos;s %n buttons: %2.</comment>
        <translation>
            <numerusform>Gry widzą %1 z %n przycisku płytki: %2.</numerusform>
            <numerusform>Gry widzą %1 z %n przycisków płytki: %2.</numerusform>
            <numerusform>Gry widzą %1 z %n przycisków płytki: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game sees this board: the system made no joystick of it.</source>
        <translation>Żadna gra nie widzi tej płytki: system nie zrobił z niej joysticka.</translation>
    </message>
    <message>
        <source>Games read buttons from an input device that the kernel makes of a joystick or gamepad, and it made none of this board. Only programs that read the board&apos;s HID node, as this one does, see its buttons.</source>
        <translation>Gry czytają przyciski z urządzenia wejściowego, które jądro tworzy dla joysticka lub pada, a dla tej płytki żadnego nie utworzyło. Jej przyciski widzą tylko programy, które – tak jak ten – czytają węzeł HID płytki.</translation>
    </message>
    <message>
        <source>Buttons %1 have no key code in the board&apos;s input device, so no program that reads joysticks (games, SDL, evdev, joydev) sees them; only programs that read the board&apos;s HID node do, as this one does.</source>
        <translation>Przyciski %1 nie mają kodu klawisza w urządzeniu wejściowym płytki, więc nie widzi ich żaden program czytający joysticki (gry, SDL, evdev, joydev); widzą je tylko programy, które – tak jak ten – czytają węzeł HID płytki.</translation>
    </message>
    <message>
        <source>Every button has a key code in the board&apos;s input device.</source>
        <translation>Każdy przycisk ma kod klawisza w urządzeniu wejściowym płytki.</translation>
    </message>
    <message>
        <source>Games read them through %1, which you may read.</source>
        <translation>Gry czytają je przez %1, do którego masz prawo odczytu.</translation>
    </message>
    <message>
        <source>Games you run cannot read %1, the node that carries the buttons.</source>
        <translation>Gry, które uruchamiasz, nie mogą czytać %1 – węzła, przez który idą przyciski.</translation>
    </message>
    <message>
        <source>The system lets only some users read %1: start the game from the desktop you are logged in at, or have the administrator give you the node&apos;s group.</source>
        <translation>System pozwala czytać %1 tylko niektórym użytkownikom: uruchom grę z pulpitu, na który się logujesz, albo poproś administratora, by dodał cię do grupy tego węzła.</translation>
    </message>
    <message>
        <source>DirectInput games see buttons 1–128, the Game Controllers panel shows only 1–32, and XInput games see none.</source>
        <translation>Gry DirectInput widzą przyciski 1–128, panel Kontrolery gier pokazuje tylko 1–32, a gry XInput nie widzą żadnego.</translation>
    </message>
    <message>
        <source>Windows hands a joystick&apos;s first 128 buttons to games through DirectInput. Its Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and up look dead there while games see them. XInput is for gamepads of the Xbox kind only.</source>
        <translation>Windows przekazuje grom pierwsze 128 przycisków joysticka przez DirectInput. Jego panel Kontrolery gier (joy.cpl) pokazuje tylko pierwsze 32, więc przyciski od 33 w górę wyglądają tam na martwe, choć gry je widzą. XInput jest tylko dla padów w stylu Xboksa.</translation>
    </message>
    <message>
        <source>Windows names this board “%1”, the name it kept from the first board it saw with these IDs.</source>
        <translation>Windows nazywa tę płytkę „%1” – tę nazwę zapamiętał z pierwszej płytki o tych identyfikatorach.</translation>
    </message>
    <message>
        <source>To have it shown by its own name again, delete the key %1 (in regedit, or with reg delete &quot;%1&quot; /f) and plug the board in again.</source>
        <translation>Aby znów pokazywał jej własną nazwę, usuń klucz %1 (w regedit albo poleceniem reg delete &quot;%1&quot; /f) i podłącz płytkę ponownie.</translation>
    </message>
</context>
<context>
    <name>GamesReceived</name>
    <message numerus="yes">
        <source>Games received all %n buttons pressed.</source>
        <comment>Games received the %n button pressed.</comment>
        <translation>
            <numerusform>Gry odebrały %n naciśnięty przycisk.</numerusform>
            <numerusform>Gry odebrały wszystkie %n naciśnięte przyciski.</numerusform>
            <numerusform>Gry odebrały wszystkie %n naciśniętych przycisków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reach them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Gry odebrały %1 z %n naciśniętego przycisku: %2 nigdy do nich nie dociera.</numerusform>
            <numerusform>Gry odebrały %1 z %n naciśniętych przycisków: %2 nigdy do nich nie docierają.</numerusform>
            <numerusform>Gry odebrały %1 z %n naciśniętych przycisków: %2 nigdy do nich nie docierają.</numerusform>
        </translation>
    </message>
    <message>
        <source>Which presses reach games is measured only where you may read %1. Logged-in users normally may read joysticks: run this program from the desktop you are logged in at.</source>
        <translation>To, które naciśnięcia docierają do gier, da się zmierzyć tylko tam, gdzie możesz czytać %1. Zalogowani użytkownicy zwykle mogą czytać joysticki: uruchom ten program z pulpitu, na którym jesteś zalogowany.</translation>
    </message>
    <message>
        <source>Games do not receive this board&apos;s presses while another program holds it.</source>
        <translation>Gry nie odbierają naciśnięć tej płytki, dopóki inny program zajmuje ją dla siebie.</translation>
    </message>
    <message>
        <source>Another program took the board&apos;s input device for itself (EVIOCGRAB), so its presses reach that program alone. Close it (a key mapper, a remote desktop, a controller tool) and games receive them again.</source>
        <translation>Inny program zajął urządzenie wejściowe płytki dla siebie (EVIOCGRAB), więc jej naciśnięcia docierają tylko do niego. Zamknij go (program do mapowania klawiszy, zdalny pulpit, narzędzie do kontrolerów), a gry znów je odbiorą.</translation>
    </message>
    <message>
        <source>Windows lists no game controller for this board: games do not see it.</source>
        <translation>Windows nie wymienia żadnego kontrolera gier dla tej płytki: gry jej nie widzą.</translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reaches them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Gry odebrały %1 z %n naciśniętego przycisku: %2 nigdy do nich nie dociera.</numerusform>
            <numerusform>Gry odebrały %1 z %n naciśniętych przycisków: %2 nigdy do nich nie dociera.</numerusform>
            <numerusform>Gry odebrały %1 z %n naciśniętych przycisków: %2 nigdy do nich nie dociera.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The button test&lt;/b&gt; only listens: it writes nothing to the board. Press every switch and turn every encoder. A ring inside a lamp marks a button pressed since the test began, a zigzag at its foot one that bounced; the legend under the lamps says so, and the pointer resting on a lamp shows its figures. “Last pressed” names the latest. Test Report… names the board and gives the verdicts: buttons never pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too short for a game with the pulse width that would do, bounces, or no fault with the figures behind it. A button held when the test begins or is reset counts as pressed once, its length unknown. Reset Test starts again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Test przycisków&lt;/b&gt; tylko nasłuchuje: niczego nie zapisuje do płytki. Wciśnij każdy przełącznik i obróć każdy enkoder. Pierścień w kontrolce oznacza przycisk naciśnięty od początku testu, zygzak u jej dołu – przycisk, na którym wystąpiły drgania styków; mówi o tym legenda pod kontrolkami, a wskaźnik zatrzymany nad kontrolką pokazuje jej dane. „Ostatnio wciśnięto” podaje ostatni przycisk. „Raport z testu…” pokazuje płytkę i wyniki: przyciski nigdy nie wciśnięte osobno (zwarcie albo ghosting w matrycy), kroki enkodera w przeciwną stronę, impulsy za krótkie dla gry wraz z czasem impulsu, który wystarczy, drgania styków albo brak usterek wraz z danymi, które za tym stoją. Przycisk przytrzymany, gdy test się zaczyna lub jest resetowany, liczy się jako wciśnięty raz, o nieznanej długości. „Resetuj test” zaczyna od nowa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (the same work from a command prompt)</source>
        <translation>%1 (to samo z wiersza poleceń)</translation>
    </message>
    <message>
        <source>%1, and %2 for the same work from a terminal</source>
        <translation>%1 oraz %2 – to samo z terminala</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configures and tests Kestro USB button-box boards: it lists the boards attached by serial number, shows the 128 buttons of the open board live, writes each setting change to the board at once and runs the board&apos;s self diagnostic.&lt;/p&gt;%6&lt;p&gt;Keys: Ctrl+S Save…, Ctrl+O Load…, Ctrl+Q quit, F1 this help.&lt;/p&gt;&lt;p&gt;Manual: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>The manual pages and the README are in English. Keys as the keyboard labels them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Konfiguruje i testuje płytki Kestro do button boxów na USB: wyświetla podłączone płytki według numerów seryjnych, pokazuje na żywo 128 przycisków otwartej płytki, od razu zapisuje do płytki każdą zmianę ustawień i uruchamia autodiagnostykę płytki.&lt;/p&gt;%6&lt;p&gt;Klawisze: Ctrl+S Zapisz…, Ctrl+O Wczytaj…, Ctrl+Q zakończ, F1 ta pomoc.&lt;/p&gt;&lt;p&gt;Podręcznik (po angielsku): %2&lt;br&gt;README (po angielsku): %3&lt;/p&gt;&lt;p&gt;Licencja: %4&lt;br&gt;Strona domowa: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>README.md at the top of the source tree</source>
        <translation>README.md w katalogu głównym źródeł</translation>
    </message>
    <message>
        <source>About Kestro Setup</source>
        <translation>O programie Kestro Setup</translation>
    </message>
</context>
<context>
    <name>LampFigures</name>
    <message>
        <source>B%1: not pressed since the test began.</source>
        <translation>B%1: nie był wciśnięty od początku testu.</translation>
    </message>
    <message numerus="yes">
        <source>Presses: %n</source>
        <translation>
            <numerusform>Wciśnięcia: %n</numerusform>
            <numerusform>Wciśnięcia: %n</numerusform>
            <numerusform>Wciśnięcia: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Length: %1 ms</source>
        <translation>Długość: %1&#xa0;ms</translation>
    </message>
    <message>
        <source>Lengths: %1 to %2 ms</source>
        <translation>Długość: od %1 do %2&#xa0;ms</translation>
    </message>
    <message>
        <source>Length unknown: %1</source>
        <translation>Długość nieznana: %1</translation>
    </message>
    <message>
        <source>Steps of encoder %1, not presses</source>
        <translation>Kroki enkodera %1, nie wciśnięcia</translation>
    </message>
    <message numerus="yes">
        <source>Bounces: %n</source>
        <translation>
            <numerusform>Drgania: %n</numerusform>
            <numerusform>Drgania: %n</numerusform>
            <numerusform>Drgania: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pressed alone: always with %1</source>
        <translation>Nigdy nie wciśnięty sam: zawsze z %1</translation>
    </message>
</context>
<context>
    <name>LampGrid</name>
    <message>
        <source>%1, no game sees it</source>
        <translation>%1, żadna gra go nie widzi</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Przycisk %1</translation>
    </message>
    <message>
        <source>tried, bounced</source>
        <translation>sprawdzony, drgania styków</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>sprawdzony</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>niesprawdzony</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>wiersz %1, kolumna %2, %3</translation>
    </message>
    <message>
        <source>pressed, %1</source>
        <translation>wciśnięty, %1</translation>
    </message>
    <message>
        <source>released</source>
        <translation>puszczony</translation>
    </message>
    <message>
        <source>released and pressed again</source>
        <translation>puszczony i wciśnięty ponownie</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>wciśnięty</translation>
    </message>
    <message numerus="yes">
        <source>pressed %n times, held</source>
        <translation>
            <numerusform>wciśnięty %n raz, przytrzymany</numerusform>
            <numerusform>wciśnięty %n razy, przytrzymany</numerusform>
            <numerusform>wciśnięty %n razy, przytrzymany</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pressed and released %n times</source>
        <translation>
            <numerusform>wciśnięty i puszczony %n raz</numerusform>
            <numerusform>wciśnięty i puszczony %n razy</numerusform>
            <numerusform>wciśnięty i puszczony %n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>pressed and released</source>
        <translation>wciśnięty i puszczony</translation>
    </message>
    <message>
        <source>pressed and released, %1 ms</source>
        <translation>wciśnięty i puszczony, %1 ms</translation>
    </message>
    <message>
        <source>%1, its presses reached no game</source>
        <translation>%1, jego naciśnięcia nie dotarły do żadnej gry</translation>
    </message>
</context>
<context>
    <name>LampLegend</name>
    <message>
        <source>held now</source>
        <translation>wciśnięty</translation>
    </message>
    <message>
        <source>A red lamp: its button is held now.</source>
        <translation>Czerwona kontrolka: jej przycisk jest teraz wciśnięty.</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>sprawdzony</translation>
    </message>
    <message>
        <source>A ring inside the lamp&apos;s edge: its button was pressed since the test began.</source>
        <translation>Pierścień przy krawędzi kontrolki: jej przycisk został naciśnięty od początku testu.</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>drgania</translation>
    </message>
    <message>
        <source>A zigzag along the lamp&apos;s foot: its contact bounced.</source>
        <translation>Zygzak u dołu kontrolki: na jej styku wystąpiły drgania.</translation>
    </message>
    <message>
        <source>What the lamps show</source>
        <translation>Co pokazują kontrolki</translation>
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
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
        <translation>Plik %1 pochodzi z płytki %2.</translation>
    </message>
    <message>
        <source>%1 was made from %2, version %3.</source>
        <translation>Plik %1 pochodzi z płytki %2 w wersji %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; nothing was written.</source>
        <translation>Nie można odczytać %1: %2; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>%1 was not loaded: %2; nothing was written.</source>
        <translation>Nie wczytano %1: %2; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>it is not a Kestro settings file</source>
        <translation>to nie jest plik ustawień Kestro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Kestro Setup</source>
        <translation>został utworzony przez nowszą wersję Kestro Setup</translation>
    </message>
    <message>
        <source>it holds a setting this version of Kestro Setup does not know: %1</source>
        <translation>zawiera ustawienie, którego ta wersja Kestro Setup nie zna: %1</translation>
    </message>
    <message>
        <source>it gives a setting a value this version of Kestro Setup does not know: %1</source>
        <translation>podaje dla ustawienia wartość, której ta wersja Kestro Setup nie zna: %1</translation>
    </message>
    <message>
        <source>it gives %1 a value this version of Kestro Setup does not know: %2</source>
        <translation>podaje dla ustawienia „%1” wartość, której ta wersja Kestro Setup nie zna: %2</translation>
    </message>
    <message>
        <source>the board did not accept %1</source>
        <translation>płytka nie przyjęła ustawień: %1</translation>
    </message>
    <message>
        <source>the board does not hold %1 as the file has it</source>
        <translation>płytka ma inne wartości niż plik: %1</translation>
    </message>
    <message>
        <source>the board did not report %1 afterwards</source>
        <translation>płytka nie podała potem wartości: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>After loading %1, %2.</source>
        <translation>Po wczytaniu %1: %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>brak wartości</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has an unknown one)</source>
        <translation>%1 (wymaga wersji %2; wersja płytki jest nieznana)</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has %3)</source>
        <translation>%1 (wymaga wersji %2; płytka ma %3)</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was written.</source>
        <translation>Płytka %1 przestała odpowiadać, gdy okno dialogowe było otwarte; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>The board did not report its settings; nothing was written.</source>
        <translation>Płytka nie podała swoich ustawień; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Nothing was written: this board does not admit %1 from %2.</source>
        <translation>Niczego nie zapisano, bo ta płytka nie przyjmuje z %2 tych ustawień: %1.</translation>
    </message>
    <message>
        <source>The board already holds every setting of %1.</source>
        <translation>Płytka ma już wszystkie ustawienia z %1.</translation>
    </message>
    <message>
        <source>Nothing was written from %1.</source>
        <translation>Niczego nie zapisano z %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 written and read back.</source>
        <comment>%n setting of %1 written and read back.</comment>
        <translation>
            <numerusform>Zapisano i odczytano ponownie %n ustawienie z %1.</numerusform>
            <numerusform>Zapisano i odczytano ponownie %n ustawienia z %1.</numerusform>
            <numerusform>Zapisano i odczytano ponownie %n ustawień z %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a Kestro settings file (its text breaks off at line %1, column %2)</source>
        <translation>to nie jest plik ustawień Kestro (jego tekst urywa się w wierszu %1, kolumnie %2)</translation>
    </message>
</context>
<context>
    <name>NoFault</name>
    <message>
        <source>No fault seen in %1 and %2.</source>
        <translation>Nie wykryto usterek; sprawdzono %1 i %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>%n wciśnięcie</numerusform>
            <numerusform>%n wciśnięcia</numerusform>
            <numerusform>%n wciśnięć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n encoder steps</source>
        <comment>%n encoder step</comment>
        <translation>
            <numerusform>%n krok enkodera</numerusform>
            <numerusform>%n kroki enkodera</numerusform>
            <numerusform>%n kroków enkodera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>%1: no display to open the window on (kestroctl works without one)
</source>
        <translation>%1: brak ekranu, na którym można otworzyć okno (kestroctl działa bez niego)
</translation>
    </message>
    <message>
        <source>%1: the window could not start. Qt said:
</source>
        <translation>%1: nie udało się otworzyć okna. Qt zgłosił:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Spróbuj „%1 --help”.
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>The open board turns all 128 lamps on and off at every poll, to try a screen reader under load.</source>
        <translation>Otwarta płytka włącza i wyłącza wszystkie 128 kontrolek przy każdym odpytaniu, żeby sprawdzić czytnik ekranu pod obciążeniem.</translation>
    </message>
    <message>
        <source>%1 (demo: simulated boards)</source>
        <translation>%1 (demo: symulowane płytki)</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Nieznana opcja %1.</translation>
    </message>
    <message>
        <source>Configures and tests Kestro USB button-box boards. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Konfiguruje i testuje płytki Kestro do button boxów na USB. Przyjmuje też opcje biblioteki Qt (-platform, -style …).</translation>
    </message>
    <message>
        <source>The Kestro Setup window on two simulated boards, without any hardware. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Okno Kestro Setup z dwiema symulowanymi płytkami, bez żadnego sprzętu. Przyjmuje też opcje biblioteki Qt (-platform, -style …).</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>The board did not report all its settings; nothing was saved.</source>
        <translation>Płytka nie podała wszystkich ustawień; nie zapisano pliku.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Ustawienia zapisano w %1.</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was saved.</source>
        <translation>Płytka %1 przestała odpowiadać, gdy okno dialogowe było otwarte; nie zapisano pliku.</translation>
    </message>
</context>
<context>
    <name>Self diagnostic</name>
    <message>
        <source>Asks the board to check itself. The result, beside the button and on the status line, is Passed, or Failed on B and the number of the button input that failed (Failed on B17).</source>
        <translation>Prosi płytkę, by sprawdziła samą siebie. Wynik, obok przycisku i na pasku stanu, to „Bez błędów” albo „Błąd na B” z numerem wejścia przycisku, które zawiodło („Błąd na B17”).</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bez błędów</translation>
    </message>
    <message>
        <source>Failed on B%1</source>
        <translation>Błąd na B%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>How long the button pulse of one encoder step lasts. A game that reads the buttons 60 times a second can miss a pulse shorter than about 17 ms.</source>
        <translation>Jak długo trwa impuls przycisku dla jednego kroku enkodera. Gra, która czyta przyciski 60 razy na sekundę, może przegapić impuls krótszy niż ok. 17&#xa0;ms.</translation>
    </message>
    <message>
        <source>On: turning a rotary switch produces button pulses, for a game that takes one press per position. Off: for a game that reads where the switch stands. To see which you have, turn a switch with the button test running: a pulse lights the lamp of the position briefly; otherwise the lamp of the position the switch stands at stays lit.</source>
        <translation>Włączone: obracanie przełącznika obrotowego daje impulsy przycisków – dla gry, która przyjmuje jedno wciśnięcie na pozycję. Wyłączone: dla gry, która czyta, w jakiej pozycji stoi przełącznik. Aby sprawdzić, co masz, obróć przełącznik przy działającym teście przycisków: impuls na chwilę zapala kontrolkę pozycji; w przeciwnym razie kontrolka pozycji, w której stoi przełącznik, świeci cały czas.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: Auto, or 2 to 33, on boards of version %1. Leave it at Auto unless the button test shows a switch&apos;s positions on other lamps than those you wired them to; then try the starting position that puts them there. To check, turn each switch through its positions with the button test running and watch which lamps light.</source>
        <translation>Pozycja, od której płytka zaczyna liczyć przełączniki obrotowe: Auto albo od 2 do 33, na płytkach w wersji %1. Zostaw Auto, chyba że test przycisków pokazuje pozycje przełącznika na innych kontrolkach niż te, do których zostały podłączone; wtedy wybierz pozycję startową, która je tam przeniesie. Aby to sprawdzić, przekręć każdy przełącznik przez wszystkie pozycje przy działającym teście przycisków i patrz, które kontrolki się zapalają.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>Enkoder %1</translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation>Czas impulsu</translation>
    </message>
    <message>
        <source>Rotary switch produces button pulses</source>
        <translation>Przełącznik obrotowy daje impulsy</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>Rotary switches starting position</source>
        <translation>Pozycja startowa przełączników</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 lub nowszej</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Counting mode of rotary encoder %1; encoders 1 to 8 run down the left column, 9 to 16 down the right. Each step of the encoder pulses %2 one way and %3 the other; with Off it drives neither. Encoders differ in how many steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them differently: choose the mode in which one click makes one step. To check, turn the knob one click at a time and watch lamps %4 and %5, or the steps in the test report: if one click makes two steps, or none, try another mode.</source>
        <translation>Tryb zliczania enkodera %1; enkodery 1–8 idą w dół lewej kolumny, 9–16 w dół prawej. Każdy krok enkodera daje impuls na %2 w jedną stronę i na %3 w drugą; przy „wył.” nie daje żadnego. Enkodery różnią się tym, ile kroków daje jeden klik gałki, a 1:1, 1:2 i 1:4 liczą je różnie: wybierz tryb, w którym jeden klik daje jeden krok. Aby to sprawdzić, obracaj gałkę po jednym kliku i patrz na kontrolki %4 i %5 albo na kroki w raporcie z testu: jeśli jeden klik daje dwa kroki albo żadnego, spróbuj innego trybu.</translation>
    </message>
    <message>
        <source>Choose the mode in which one click of the knob makes one step.</source>
        <translation>Wybierz tryb, w którym jeden klik gałki daje jeden krok.</translation>
    </message>
    <message>
        <source>How long the button pulse of one encoder step lasts.</source>
        <translation>Jak długo trwa impuls przycisku dla jednego kroku enkodera.</translation>
    </message>
    <message>
        <source>On: each position a rotary switch passes gives a button pulse; off: the button of its position stays held.</source>
        <translation>Włączone: każda pozycja, przez którą przechodzi przełącznik obrotowy, daje impuls przycisku; wyłączone: przycisk jego pozycji pozostaje wciśnięty.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: leave it at Auto unless the button test shows otherwise.</source>
        <translation>Pozycja, od której płytka zaczyna liczyć przełączniki obrotowe: zostaw Auto, chyba że test przycisków pokaże co innego.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 did not answer the self diagnostic.</source>
        <translation>Płytka %1 nie odpowiedziała na autodiagnostykę.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 passed.</source>
        <translation>Autodiagnostyka płytki %1: bez błędów.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 failed on B%2.</source>
        <translation>Autodiagnostyka płytki %1: błąd na B%2.</translation>
    </message>
    <message>
        <source>%1 could not be opened; %2 is open now.</source>
        <translation>Nie udało się otworzyć płytki %1; teraz otwarta jest %2.</translation>
    </message>
    <message>
        <source>%1 stopped answering; %2 is open now.</source>
        <translation>Płytka %1 przestała odpowiadać; teraz otwarta jest %2.</translation>
    </message>
    <message>
        <source>%1 was unplugged; %2 is open now.</source>
        <translation>Płytkę %1 odłączono; teraz otwarta jest %2.</translation>
    </message>
    <message>
        <source>%1 is back: pick it in the serial list.</source>
        <translation>Płytka %1 wróciła: wybierz ją z listy numerów seryjnych.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>enkoder %1</translation>
    </message>
    <message>
        <source>pulse width</source>
        <translation>czas impulsu</translation>
    </message>
    <message>
        <source>rotary switch button pulses</source>
        <translation>impulsy przełącznika obrotowego</translation>
    </message>
    <message>
        <source>rotary switches starting position</source>
        <translation>pozycja startowa przełączników obrotowych</translation>
    </message>
    <message>
        <source>Encoder %1 set to %2.</source>
        <translation>Enkoder %1 ustawiony na %2.</translation>
    </message>
    <message>
        <source>Pulse width set to %1.</source>
        <translation>Czas impulsu ustawiony na %1.</translation>
    </message>
    <message>
        <source>Rotary switch button pulses set to %1.</source>
        <translation>Impulsy przełącznika obrotowego: %1.</translation>
    </message>
    <message>
        <source>Rotary switches starting position set to %1.</source>
        <translation>Pozycja startowa przełączników obrotowych ustawiona na %1.</translation>
    </message>
    <message>
        <source>The board did not accept %1.</source>
        <translation>Płytka nie przyjęła ustawień: %1.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version unknown.</source>
        <translation>Otwarta: %1, numer seryjny %2, wersja nieznana.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version %3.</source>
        <translation>Otwarta: %1, numer seryjny %2, wersja %3.</translation>
    </message>
    <message>
        <source>The board does not answer its settings requests: unplug it and plug it in again.</source>
        <translation>Płytka nie odpowiada na zapytania o ustawienia: odłącz ją i podłącz ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>%n boards attached.</source>
        <comment>%n board attached.</comment>
        <translation>
            <numerusform>Podłączona %n płytka.</numerusform>
            <numerusform>Podłączone %n płytki.</numerusform>
            <numerusform>Podłączonych %n płytek.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in.</source>
        <translation>Nie znaleziono płytki Kestro: podłącz ją.</translation>
    </message>
    <message>
        <source>A Kestro board is plugged in, but the system refused access to it.</source>
        <translation>Płytka Kestro jest podłączona, ale system odmawia do niej dostępu.</translation>
    </message>
    <message>
        <source>Looking for a Kestro board…</source>
        <translation>Szukam płytki Kestro…</translation>
    </message>
    <message>
        <source>Board %1 stopped answering: looking for a board…</source>
        <translation>Płytka %1 przestała odpowiadać: szukam płytki…</translation>
    </message>
    <message>
        <source>Board %1 could not be opened: looking for a board…</source>
        <translation>Nie udało się otworzyć płytki %1: szukam płytki…</translation>
    </message>
    <message>
        <source>The lamps show the test of %1, resumed.</source>
        <translation>Kontrolki pokazują test płytki %1, wznowiony.</translation>
    </message>
    <message>
        <source>The lamps show a new test of %1.</source>
        <translation>Kontrolki pokazują nowy test płytki %1.</translation>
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
        <translation>przez nieznany czas</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>wciśnięty</translation>
    </message>
    <message>
        <source>released</source>
        <translation>zwolniony</translation>
    </message>
    <message>
        <source>pressed %1</source>
        <translation>wciśnięty %1</translation>
    </message>
    <message>
        <source>released %1</source>
        <translation>zwolniony %1</translation>
    </message>
    <message>
        <source>B%1 %2</source>
        <translation>B%1 %2</translation>
    </message>
    <message>
        <source>%1 (against the turn)</source>
        <translation>%1 (w przeciwną stronę)</translation>
    </message>
    <message>
        <source>%1 (shorter than a game&apos;s frame)</source>
        <translation>%1 (krócej niż klatka gry)</translation>
    </message>
    <message>
        <source>%1 (bounce)</source>
        <translation>%1 (drgania styków)</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>Enkoder %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: nothing in this time</source>
        <translation>%1: nic w tym czasie</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <comment>%1, and %n more</comment>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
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
        <translation>nie otwarto żadnej płytki</translation>
    </message>
    <message>
        <source>the open board takes no settings</source>
        <translation>otwarta płytka nie przyjmuje ustawień</translation>
    </message>
    <message>
        <source>needs a board of version %1</source>
        <translation>wymaga płytki w wersji %1</translation>
    </message>
</context>
<context>
    <name>kestro::GamesLine</name>
    <message>
        <source>The lamps of the buttons no game sees carry a hatched lower left corner.</source>
        <translation>Kontrolki przycisków, których nie widzi żadna gra, mają zakreskowany lewy dolny róg.</translation>
    </message>
    <message>
        <source>The lamps of the buttons whose presses reached no game carry a solid upper right corner.</source>
        <translation>Kontrolki przycisków, których naciśnięcia nie dotarły do żadnej gry, mają wypełniony prawy górny róg.</translation>
    </message>
</context>
<context>
    <name>kestro::OpenBoardBadge</name>
    <message>
        <source>Open board: %1</source>
        <translation>Otwarta płytka: %1</translation>
    </message>
    <message>
        <source>The open board, %1: the settings, Save…, Load… and the self diagnostic act on it.</source>
        <translation>Otwarta płytka, %1: jej dotyczą ustawienia, „Zapisz…”, „Wczytaj…” i „Autodiagnostyka”.</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogram</name>
    <message>
        <source>Length of each press (ms, each bar half an octave)</source>
        <translation>Czas każdego wciśnięcia (ms, każdy słupek to pół oktawy)</translation>
    </message>
    <message>
        <source>a press shorter than %1 ms is a bounce</source>
        <translation>wciśnięcie krótsze niż %1 ms to drgania styków</translation>
    </message>
    <message>
        <source>a press within %1 ms of a release is a bounce</source>
        <translation>wciśnięcie w ciągu %1 ms od zwolnienia to drgania styków</translation>
    </message>
    <message>
        <source>one frame at 60 Hz: %1 ms</source>
        <translation>jedna klatka przy 60 Hz: %1 ms</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogramPanel</name>
    <message>
        <source>Encoder %1</source>
        <translation>Enkoder %1</translation>
    </message>
    <message>
        <source>Press lengths of</source>
        <translation>Czas wciśnięć dla</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at 60 Hz.</source>
        <translation>
            <numerusform>%1: zmierzono %n wciśnięcie; krótszych niż %3 ms: %2, krótszych niż klatka przy 60 Hz: %4.</numerusform>
            <numerusform>%1: zmierzono %n wciśnięcia; krótszych niż %3 ms: %2, krótszych niż klatka przy 60 Hz: %4.</numerusform>
            <numerusform>%1: zmierzono %n wciśnięć; krótszych niż %3 ms: %2, krótszych niż klatka przy 60 Hz: %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press lengths</source>
        <translation>Czas wciśnięć</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPages</name>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPdf</name>
    <message>
        <source>encoder %1</source>
        <translation>enkoder %1</translation>
    </message>
    <message>
        <source>Button Test Report</source>
        <translation>Raport z testu przycisków</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Numer seryjny: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Tested from %1 to %2</source>
        <translation>Testowano od %1 do %2</translation>
    </message>
    <message>
        <source>The system tells nothing of what games see.</source>
        <translation>System nie mówi nic o tym, co widzą gry.</translation>
    </message>
    <message>
        <source>What games see</source>
        <translation>Co widzą gry</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Wyniki</translation>
    </message>
    <message numerus="yes">
        <source>The traces of %n more are left out: they show in the window.</source>
        <translation>
            <numerusform>Pominięto tu %n kolejny przebieg: pokazuje go okno.</numerusform>
            <numerusform>Pominięto tu %n kolejne przebiegi: pokazuje je okno.</numerusform>
            <numerusform>Pominięto tu %n kolejnych przebiegów: pokazuje je okno.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Przebieg %1</translation>
    </message>
    <message>
        <source>Press lengths of %1</source>
        <translation>Czas wciśnięć %1</translation>
    </message>
    <message>
        <source>Not tried: %1.</source>
        <translation>Niesprawdzone: %1.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Enkodery</translation>
    </message>
    <message>
        <source>Button Test Report: %1</source>
        <translation>Raport z testu przycisków: %1</translation>
    </message>
    <message>
        <source>Kestro board %1, %2</source>
        <translation>Płytka Kestro %1, %2</translation>
    </message>
    <message>
        <source>The trace of %1 is above.</source>
        <translation>Przebieg %1 jest wyżej.</translation>
    </message>
</context>
<context>
    <name>kestro::ReportRender</name>
    <message>
        <source>kestro-setup: cannot read the test from %1: %2</source>
        <translation>kestro-setup: nie można odczytać testu z %1: %2</translation>
    </message>
    <message>
        <source>kestro-setup: %1 holds no button test that this version can read</source>
        <translation>kestro-setup: %1 nie zawiera testu przycisków, który ta wersja potrafi odczytać</translation>
    </message>
    <message>
        <source>kestro-setup: could not save %1: %2.</source>
        <translation>kestro-setup: nie udało się zapisać %1: %2.</translation>
    </message>
    <message>
        <source>kestro-setup: --render-report takes the test&apos;s file and the PDF&apos;s</source>
        <translation>kestro-setup: --render-report wymaga pliku testu i pliku PDF</translation>
    </message>
</context>
<context>
    <name>kestro::SettingsFileActions</name>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Wczytaj ustawienia</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings of %1 to the board %2?</source>
        <translation>
            <numerusform>Zapisać %n ustawienie z %1 do płytki %2?</numerusform>
            <numerusform>Zapisać %n ustawienia z %1 do płytki %2?</numerusform>
            <numerusform>Zapisać %n ustawień z %1 do płytki %2?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestro settings (*.json)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Ustawienia Kestro (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>kestro::TestReportDialog</name>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Raport z testu</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Przycisk</translation>
    </message>
    <message>
        <source>Tried</source>
        <translation>Sprawdzony</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Wciśnięcia</translation>
    </message>
    <message>
        <source>Bounces</source>
        <translation>Drgania</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Enkoder</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Steps, first button</source>
        <translation>Kroki, 1. przycisk</translation>
    </message>
    <message>
        <source>Steps, second button</source>
        <translation>Kroki, 2. przycisk</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Zapisz CSV…</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Enkodery</translation>
    </message>
    <message>
        <source>Save Test Report</source>
        <translation>Zapisz raport z testu</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing to test yet: no board is open. Plug in a Kestro board, then press its buttons and turn its encoders; what they do shows here.</source>
        <translation>Na razie nie ma czego testować: nie otwarto żadnej płytki. Podłącz płytkę Kestro, a potem wciskaj jej przyciski i obracaj enkodery; tutaj zobaczysz, co robią.</translation>
    </message>
    <message>
        <source>Test Report: %1, %2</source>
        <translation>Raport z testu: %1, %2</translation>
    </message>
    <message>
        <source>Test Report: %1, version %2, %3</source>
        <translation>Raport z testu: %1, wersja %2, %3</translation>
    </message>
    <message>
        <source>Board %1, tested since %2.</source>
        <translation>Płytka %1, testowana od %2.</translation>
    </message>
    <message>
        <source>Board %1, version %2, tested since %3.</source>
        <translation>Płytka %1, wersja %2, testowana od %3.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Length unknown: %1.</source>
        <translation>Długość nieznana: %1.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Zapisano w %1.</translation>
    </message>
    <message>
        <source>Shortest press (ms)</source>
        <translation>Najkrótsze wciśnięcie (ms)</translation>
    </message>
    <message>
        <source>Longest press (ms)</source>
        <translation>Najdłuższe wciśnięcie (ms)</translation>
    </message>
    <message>
        <source>Steps against the turn</source>
        <translation>Kroki w przeciwną stronę</translation>
    </message>
    <message>
        <source>Encoder %1 drives B%2: its pulses are steps, which are not judged as bounces.</source>
        <translation>Enkoder %1 steruje B%2: jego impulsy to kroki i nie liczą się jako drgania styków.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>enkoder %1</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Przebieg: %1</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Zapisz PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Wyniki</translation>
    </message>
</context>
<context>
    <name>kestro::TraceDialog</name>
    <message>
        <source>The wheel or + and − zoom; Shift with the wheel, the arrow keys or dragging move along; Home shows all that is kept, End the latest.</source>
        <translation>Kółko lub + i − powiększają; Shift z kółkiem, strzałki lub przeciąganie przesuwają; Home pokazuje wszystko, co zachowano, End najnowsze.</translation>
    </message>
    <message>
        <source>encoder %1 (B%2 and B%3)</source>
        <translation>enkoder %1 (B%2 i B%3)</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Przebieg %1</translation>
    </message>
    <message>
        <source>Each pulse of B%1 is a step one way, each of B%2 a step the other way; a step against the turn is ringed. A bracket shows one frame of a game at 60 frames a second beside a pulse shorter than it.</source>
        <translation>Każdy impuls B%1 to krok w jedną stronę, każdy impuls B%2 krok w drugą; krok w przeciwną stronę jest zakreślony kółkiem. Klamra pokazuje jedną klatkę gry przy 60 klatkach na sekundę obok krótszego impulsu.</translation>
    </message>
    <message>
        <source>High while pressed, low while released, each change at the time its report came. Shaded: a bounce, a press within %1 ms of the release before it or one shorter than %2 ms.</source>
        <translation>Wysoko, gdy wciśnięty, nisko, gdy zwolniony, każda zmiana w chwili jej raportu. Zacienione: drgania styków, wciśnięcie w ciągu %1 ms od poprzedniego zwolnienia lub krótsze niż %2 ms.</translation>
    </message>
    <message>
        <source>Showing %1 to %2 ms. %3</source>
        <translation>Widoczne od %1 do %2&#xa0;ms. %3</translation>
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
        <translation>wciśnięty</translation>
    </message>
    <message>
        <source>released</source>
        <translation>zwolniony</translation>
    </message>
    <message>
        <source>released %1, under %2: a bounce</source>
        <translation>zwolniony %1, poniżej %2: drgania styków</translation>
    </message>
    <message>
        <source>pressed %1, under %2: a bounce</source>
        <translation>wciśnięty %1, poniżej %2: drgania styków</translation>
    </message>
    <message>
        <source>pulse %1; one frame at 60 Hz: %2</source>
        <translation>impuls %1; jedna klatka przy 60 Hz: %2</translation>
    </message>
    <message>
        <source>against the turn</source>
        <translation>w przeciwną stronę</translation>
    </message>
</context>
<context>
    <name>kestro::frmMain</name>
    <message>
        <source>Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.</source>
        <translation>Enkoder %1. Enkodery 1–8 idą w dół lewej kolumny, 9–16 w dół prawej.</translation>
    </message>
    <message>
        <source>A ring inside a lamp: its button was pressed since the test began. A zigzag: it bounced. Rest the pointer on a lamp for its figures; Test Report… gives the verdicts.</source>
        <translation>Pierścień w kontrolce: jej przycisk został naciśnięty od początku testu. Zygzak: wystąpiły drgania styków. Zatrzymaj wskaźnik nad kontrolką, by zobaczyć jej dane; „Raport z testu…” podaje wyniki.</translation>
    </message>
    <message>
        <source>Test Report…</source>
        <translation>Raport z testu…</translation>
    </message>
    <message>
        <source>Reset Test</source>
        <translation>Resetuj test</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Raport z testu</translation>
    </message>
    <message>
        <source>Last pressed: none yet</source>
        <translation>Ostatnio wciśnięto: jeszcze nic</translation>
    </message>
    <message numerus="yes">
        <source>Last pressed: %1 and %n more</source>
        <translation>
            <numerusform>Ostatnio wciśnięto: %1 i jeszcze %n</numerusform>
            <numerusform>Ostatnio wciśnięto: %1 i jeszcze %n</numerusform>
            <numerusform>Ostatnio wciśnięto: %1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Last pressed: %1</source>
        <translation>Ostatnio wciśnięto: %1</translation>
    </message>
    <message>
        <source>Serial number of the open board</source>
        <translation>Numer seryjny otwartej płytki</translation>
    </message>
    <message>
        <source>Self diagnostic</source>
        <translation>Autodiagnostyka</translation>
    </message>
    <message>
        <source>Saves the open board&apos;s settings to a file, as kestroctl backup does.</source>
        <translation>Zapisuje ustawienia otwartej płytki do pliku, tak jak kestroctl backup.</translation>
    </message>
    <message>
        <source>Writes the settings of a file to the open board: it shows what would change and asks first.</source>
        <translation>Zapisuje ustawienia z pliku do otwartej płytki: najpierw pokazuje, co się zmieni, i pyta.</translation>
    </message>
    <message>
        <source>Button lamps</source>
        <translation>Kontrolki przycisków</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Informacje o płytce</translation>
    </message>
    <message>
        <source>Rotary encoders</source>
        <translation>Enkodery</translation>
    </message>
    <message>
        <source>Windows buttons</source>
        <extracomment>The board&apos;s buttons as Windows numbers them for games; not the Windows key of a keyboard.</extracomment>
        <translation>Przyciski widziane przez Windows</translation>
    </message>
    <message>
        <source>Encoder %1 mode, buttons %2</source>
        <translation>Tryb enkodera %1, przyciski %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Not available: %1.</source>
        <translation>Niedostępne: %1.</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Self &amp;Diagnostic</source>
        <translation>&amp;Autodiagnostyka</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Zapisz…</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Wczytaj…</translation>
    </message>
    <message>
        <source>Self diagnostic: %1</source>
        <translation>Autodiagnostyka: %1</translation>
    </message>
    <message>
        <source>Joystick buttons</source>
        <extracomment>The board&apos;s buttons as the system numbers them for games.</extracomment>
        <translation>Przyciski joysticka</translation>
    </message>
    <message>
        <source>Asks the board to check itself.</source>
        <translation>Prosi płytkę, by sprawdziła samą siebie.</translation>
    </message>
    <message>
        <source>Show the Trace of Encoder %1 (B%2)…</source>
        <translation>Pokaż przebieg enkodera %1 (B%2)…</translation>
    </message>
    <message>
        <source>Show the Trace of B%1…</source>
        <translation>Pokaż przebieg B%1…</translation>
    </message>
</context>
</TS>
