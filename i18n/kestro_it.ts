<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <source>close any other program that uses it, then unplug and replug the board</source>
        <translation>chiudi gli altri programmi che la usano, poi scollega e ricollega la scheda</translation>
    </message>
    <message>
        <source>the udev rule is installed: unplug and replug the board</source>
        <translation>la regola udev è installata: scollega e ricollega la scheda</translation>
    </message>
    <message>
        <source>install the udev rule %1, then unplug and replug the board</source>
        <translation>installa la regola udev %1, poi scollega e ricollega la scheda</translation>
    </message>
    <message>
        <source>Access to the Kestro board at %1 was refused: %2.</source>
        <translation>L&apos;accesso alla scheda Kestro su %1 è stato negato: %2.</translation>
    </message>
    <message>
        <source>To install it, run: %1</source>
        <translation>Per installarla, esegui: %1</translation>
    </message>
</context>
<context>
    <name>Board help</name>
    <message>
        <source>No Kestro board found: plug one in. Device Manager shows a Kestro board with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware IDs; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Nessuna scheda Kestro trovata: collegane una. Gestione dispositivi mostra le schede Kestro con VID_%1 e da PID_%2 a PID_%3 o da PID_%4 a PID_%5 tra gli ID hardware; se non compare nulla, prova un altro cavo o un&apos;altra porta. Per dare un&apos;occhiata senza scheda, avvia kestro-demo.</translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in. lsusb shows a Kestro board as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Nessuna scheda Kestro trovata: collegane una. lsusb mostra le schede Kestro come ID da %1:%2 a %1:%3 o da %1:%4 a %1:%5; se non compare nulla, prova un altro cavo o un&apos;altra porta. Per dare un&apos;occhiata senza scheda, avvia kestro-demo.</translation>
    </message>
</context>
<context>
    <name>ButtonTest</name>
    <message>
        <source>held when the test began</source>
        <translation>già premuto all&apos;inizio del test</translation>
    </message>
    <message>
        <source>reports were lost</source>
        <translation>alcuni report sono andati persi</translation>
    </message>
    <message>
        <source>the board was unplugged</source>
        <translation>la scheda è stata scollegata</translation>
    </message>
    <message>
        <source>still held</source>
        <translation>ancora premuto</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 buttons tried</source>
        <comment>%n of %1 buttons tried</comment>
        <translation>
            <numerusform>%n pulsante su %1 provato</numerusform>
            <numerusform>%n pulsanti su %1 provati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports lost</source>
        <comment>about %n report lost</comment>
        <translation>
            <numerusform>circa %n report perso</numerusform>
            <numerusform>circa %n report persi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n reports lost</source>
        <comment>at least %n report lost</comment>
        <translation>
            <numerusform>almeno %n report perso</numerusform>
            <numerusform>almeno %n report persi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports lost</source>
        <comment>%n report lost</comment>
        <translation>
            <numerusform>%n report perso</numerusform>
            <numerusform>%n report persi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n lost</source>
        <comment>about %n lost</comment>
        <translation>
            <numerusform>circa %n perso</numerusform>
            <numerusform>circa %n persi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n lost</source>
        <comment>at least %n lost</comment>
        <translation>
            <numerusform>almeno %n perso</numerusform>
            <numerusform>almeno %n persi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>%n lost</comment>
        <translation>
            <numerusform>%n perso</numerusform>
            <numerusform>%n persi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, reports may have been lost</source>
        <translation>%1, forse alcuni report sono andati persi</translation>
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
            <numerusform>%n pressione</numerusform>
            <numerusform>%n pressioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bounces</source>
        <comment>%n bounce</comment>
        <translation>
            <numerusform>%n rimbalzo</numerusform>
            <numerusform>%n rimbalzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <comment>%n report</comment>
        <translation>
            <numerusform>%n report</numerusform>
            <numerusform>%n report</numerusform>
        </translation>
    </message>
    <message>
        <source>A short between their wires, or a matrix ghost?</source>
        <translation>Un cortocircuito tra i loro fili o un pulsante fantasma della matrice?</translation>
    </message>
    <message>
        <source>B%1 and B%2 were never pressed alone: always together. %3</source>
        <translation>B%1 e B%2 non sono mai stati premuti da soli, ma sempre insieme. %3</translation>
    </message>
    <message>
        <source>B%1 was never pressed alone: always with %2. %3</source>
        <translation>B%1 non è mai stato premuto da solo, ma sempre con %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Encoder %1: %2 of %n steps against the turn. A worn or bouncing contact, or the wrong mode?</source>
        <comment>Encoder %1: %2 of %n step against the turn. A worn or bouncing contact, or the wrong mode?</comment>
        <translation>
            <numerusform>Encoder %1: su %n passo, %2 in senso contrario alla rotazione. Un contatto usurato o con rimbalzi, o la modalità sbagliata?</numerusform>
            <numerusform>Encoder %1: su %n passi, %2 in senso contrario alla rotazione. Un contatto usurato o con rimbalzi, o la modalità sbagliata?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoders %1 pulse for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss their steps. A pulse width of %4 ms would do.</source>
        <comment>Encoder %1 pulses for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss its steps. A pulse width of %4 ms would do.</comment>
        <translation>
            <numerusform>Gli impulsi dell&apos;encoder %1 durano anche solo %2&#xa0;ms, meno di un fotogramma di un gioco a 60 fotogrammi al secondo (%3&#xa0;ms): un gioco può perderne i passi. Basterebbe una durata dell&apos;impulso di %4&#xa0;ms.</numerusform>
            <numerusform>Gli impulsi degli encoder %1 durano anche solo %2&#xa0;ms, meno di un fotogramma di un gioco a 60 fotogrammi al secondo (%3&#xa0;ms): un gioco può perderne i passi. Basterebbe una durata dell&apos;impulso di %4&#xa0;ms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</source>
        <comment>One button bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</comment>
        <translation>
            <numerusform>Un pulsante con rimbalzi: %1. Una pressione entro %2&#xa0;ms dal rilascio dello stesso pulsante, o più breve di %3&#xa0;ms, è un rimbalzo. Contatto usurato o sporco?</numerusform>
            <numerusform>%n pulsanti con rimbalzi: %1. Una pressione entro %2&#xa0;ms dal rilascio dello stesso pulsante, o più breve di %3&#xa0;ms, è un rimbalzo. Contatto usurato o sporco?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to judge yet: no button was pressed and no encoder turned.</source>
        <translation>Ancora niente da valutare: nessun pulsante premuto e nessun encoder girato.</translation>
    </message>
    <message>
        <source>reports may have been lost</source>
        <translation>forse alcuni report sono andati persi</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>it is a symbolic link; give the name of the file it points to instead</source>
        <translation>è un collegamento simbolico; indica invece il nome del file a cui punta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is read-only; make it writable first, or save under another name</source>
        <translation>è di sola lettura; rendilo scrivibile o salva con un altro nome</translation>
    </message>
    <message>
        <source>%1; the file may be cut short, and the whole new one is kept as %2 in the same folder</source>
        <translation>%1; il file potrebbe essere troncato, e quello nuovo completo è conservato come %2 nella stessa cartella</translation>
    </message>
    <message>
        <source>%1; the new file is kept as %2 and the old one as %3, in the same folder</source>
        <translation>%1; il file nuovo è conservato come %2 e quello vecchio come %3, nella stessa cartella</translation>
    </message>
    <message>
        <source>%1; the old file is gone, and the new one is kept as %2 in the same folder</source>
        <translation>%1; il file vecchio non c&apos;è più, e quello nuovo è conservato come %2 nella stessa cartella</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the system gave no reason</source>
        <translation>il sistema non ha indicato alcun motivo</translation>
    </message>
</context>
<context>
    <name>GameSight</name>
    <message numerus="yes">
        <source>Games see all %n buttons.</source>
        <comment>Games see all %n buttons.</comment>
        <translation>
            <numerusform>I giochi vedono tutti i %n pulsanti.</numerusform>
            <numerusform>I giochi vedono tutti i %n pulsanti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games see none of the board&apos;s %n buttons.</source>
        <comment>Games see none of the board&apos;s %n buttons.</comment>
        <translation>
            <numerusform>I giochi non vedono nessuno dei %n pulsanti della scheda.</numerusform>
            <numerusform>I giochi non vedono nessuno dei %n pulsanti della scheda.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games see buttons 1–%1 of %2 (the Linux joystick interface stops at %1).</source>
        <translation>I giochi vedono i pulsanti 1–%1 di %2 (l&apos;interfaccia joystick di Linux si ferma a %1).</translation>
    </message>
    <message numerus="yes">
        <source>Games see %1 of the board&apos;s %n buttons: %2.</source>
        <comment>Games see %1 of the board&apos;s %n buttons: %2.</comment>
        <translation>
            <numerusform>I giochi vedono %1 dei %n pulsanti della scheda: %2.</numerusform>
            <numerusform>I giochi vedono %1 dei %n pulsanti della scheda: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game sees this board: the system made no joystick of it.</source>
        <translation>Nessun gioco vede questa scheda: il sistema non l&apos;ha riconosciuta come joystick.</translation>
    </message>
    <message>
        <source>Games read buttons from an input device that the kernel makes of a joystick or gamepad, and it made none of this board. Only programs that read the board&apos;s HID node, as this one does, see its buttons.</source>
        <translation>I giochi leggono i pulsanti da un dispositivo di input che il kernel crea per un joystick o un gamepad, e per questa scheda non ne ha creato nessuno. Solo i programmi che leggono il nodo HID della scheda, come questo, ne vedono i pulsanti.</translation>
    </message>
    <message>
        <source>Buttons %1 have no key code in the board&apos;s input device, so no program that reads joysticks (games, SDL, evdev, joydev) sees them; only programs that read the board&apos;s HID node do, as this one does.</source>
        <translation>I pulsanti %1 non hanno un codice tasto nel dispositivo di input della scheda, quindi nessun programma che legge i joystick (giochi, SDL, evdev, joydev) li vede; li vedono solo i programmi che leggono il nodo HID della scheda, come questo.</translation>
    </message>
    <message>
        <source>Every button has a key code in the board&apos;s input device.</source>
        <translation>Ogni pulsante ha un codice tasto nel dispositivo di input della scheda.</translation>
    </message>
    <message>
        <source>Games read them through %1, which you may read.</source>
        <translation>I giochi li leggono tramite %1, che puoi leggere.</translation>
    </message>
    <message>
        <source>Games you run cannot read %1, the node that carries the buttons.</source>
        <translation>I giochi che avvii non possono leggere %1, il nodo che porta i pulsanti.</translation>
    </message>
    <message>
        <source>The system lets only some users read %1: start the game from the desktop you are logged in at, or have the administrator give you the node&apos;s group.</source>
        <translation>Il sistema permette solo ad alcuni utenti di leggere %1: avvia il gioco dal desktop in cui hai effettuato l&apos;accesso, oppure fatti aggiungere dall&apos;amministratore al gruppo del nodo.</translation>
    </message>
    <message>
        <source>DirectInput games see buttons 1–128, the Game Controllers panel shows only 1–32, and XInput games see none.</source>
        <translation>I giochi DirectInput vedono i pulsanti 1–128, il pannello Controller di gioco mostra solo 1–32 e i giochi XInput nessuno.</translation>
    </message>
    <message>
        <source>Windows hands a joystick&apos;s first 128 buttons to games through DirectInput. Its Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and up look dead there while games see them. XInput is for gamepads of the Xbox kind only.</source>
        <translation>Windows passa ai giochi i primi 128 pulsanti di un joystick tramite DirectInput. Il suo pannello Controller di gioco (joy.cpl) ne mostra solo i primi 32, quindi lì i pulsanti dal 33 in su sembrano morti, mentre i giochi li vedono. XInput è solo per i gamepad tipo Xbox.</translation>
    </message>
    <message>
        <source>Windows names this board “%1”, the name it kept from the first board it saw with these IDs.</source>
        <translation>Windows chiama questa scheda «%1», il nome che ha tenuto dalla prima scheda vista con questi ID.</translation>
    </message>
    <message>
        <source>To have it shown by its own name again, delete the key %1 (in regedit, or with reg delete &quot;%1&quot; /f) and plug the board in again.</source>
        <translation>Per farla mostrare di nuovo con il suo nome, elimina la chiave %1 (in regedit, o con reg delete &quot;%1&quot; /f) e ricollega la scheda.</translation>
    </message>
</context>
<context>
    <name>GamesReceived</name>
    <message numerus="yes">
        <source>Games received all %n buttons pressed.</source>
        <comment>Games received the %n button pressed.</comment>
        <translation>
            <numerusform>I giochi hanno ricevuto il pulsante premuto (%n).</numerusform>
            <numerusform>I giochi hanno ricevuto tutti i %n pulsanti premuti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reach them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>I giochi hanno ricevuto %1 di %n pulsante premuto: %2 non arriva mai.</numerusform>
            <numerusform>I giochi hanno ricevuto %1 dei %n pulsanti premuti: %2 non arrivano mai.</numerusform>
        </translation>
    </message>
    <message>
        <source>Which presses reach games is measured only where you may read %1. Logged-in users normally may read joysticks: run this program from the desktop you are logged in at.</source>
        <translation>Quali pressioni arrivano ai giochi si misura solo dove puoi leggere %1. Gli utenti collegati di solito possono leggere i joystick: avvia questo programma dal desktop in cui hai effettuato l&apos;accesso.</translation>
    </message>
    <message>
        <source>Games do not receive this board&apos;s presses while another program holds it.</source>
        <translation>I giochi non ricevono le pressioni di questa scheda finché un altro programma la tiene per sé.</translation>
    </message>
    <message>
        <source>Another program took the board&apos;s input device for itself (EVIOCGRAB), so its presses reach that program alone. Close it (a key mapper, a remote desktop, a controller tool) and games receive them again.</source>
        <translation>Un altro programma ha preso per sé il dispositivo di input della scheda (EVIOCGRAB), quindi le sue pressioni arrivano solo a quel programma. Chiudilo (un rimappatore di tasti, un desktop remoto, uno strumento per controller) e i giochi le riceveranno di nuovo.</translation>
    </message>
    <message>
        <source>Windows lists no game controller for this board: games do not see it.</source>
        <translation>Windows non elenca alcun controller di gioco per questa scheda: i giochi non la vedono.</translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reaches them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>I giochi hanno ricevuto %1 di %n pulsante premuto: %2 non arriva mai.</numerusform>
            <numerusform>I giochi hanno ricevuto %1 dei %n pulsanti premuti: %2 non arriva mai.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The button test&lt;/b&gt; only listens: it writes nothing to the board. Press every switch and turn every encoder. A ring inside a lamp marks a button pressed since the test began, a zigzag at its foot one that bounced; the legend under the lamps says so, and the pointer resting on a lamp shows its figures. “Last pressed” names the latest. Test Report… names the board and gives the verdicts: buttons never pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too short for a game with the pulse width that would do, bounces, or no fault with the figures behind it. A button held when the test begins or is reset counts as pressed once, its length unknown. Reset Test starts again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Il test dei pulsanti&lt;/b&gt; si limita ad ascoltare: non scrive nulla sulla scheda. Premi ogni interruttore e gira ogni encoder. Un anello dentro una spia segna un pulsante premuto dall&apos;inizio del test, uno zigzag alla sua base uno che ha avuto rimbalzi; lo spiega anche la legenda sotto le spie, e il puntatore fermo su una spia ne mostra i dati. «Ultimo premuto» indica l&apos;ultimo. «Report del test…» indica la scheda e dà gli esiti: pulsanti mai premuti da soli (un cortocircuito o un pulsante fantasma), passi dell&apos;encoder in senso contrario alla rotazione, impulsi troppo brevi per un gioco con la durata dell&apos;impulso che basterebbe, rimbalzi, oppure nessun guasto con i dati che lo confermano. Un pulsante tenuto premuto quando il test inizia o viene azzerato conta come premuto una volta, con durata sconosciuta. «Azzera test» ricomincia da capo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (the same work from a command prompt)</source>
        <translation>%1 (lo stesso dal prompt dei comandi)</translation>
    </message>
    <message>
        <source>%1, and %2 for the same work from a terminal</source>
        <translation>%1, e %2 per lo stesso da terminale</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configures and tests Kestro USB button-box boards: it lists the boards attached by serial number, shows the 128 buttons of the open board live, writes each setting change to the board at once and runs the board&apos;s self diagnostic.&lt;/p&gt;%6&lt;p&gt;Keys: Ctrl+S Save…, Ctrl+O Load…, Ctrl+Q quit, F1 this help.&lt;/p&gt;&lt;p&gt;Manual: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>The manual pages and the README are in English. Keys as the keyboard labels them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configura e prova le schede per button box Kestro USB: elenca le schede collegate per numero di serie, mostra dal vivo i 128 pulsanti della scheda aperta, scrive subito sulla scheda ogni modifica alle impostazioni ed esegue l&apos;autodiagnosi della scheda.&lt;/p&gt;%6&lt;p&gt;Scorciatoie: Ctrl+S Salva…, Ctrl+O Carica…, Ctrl+Q esci, F1 questa guida.&lt;/p&gt;&lt;p&gt;Manuale: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licenza: %4&lt;br&gt;Sito: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>README.md at the top of the source tree</source>
        <translation>README.md nella cartella principale dei sorgenti</translation>
    </message>
    <message>
        <source>About Kestro Setup</source>
        <translation>Informazioni su Kestro Setup</translation>
    </message>
</context>
<context>
    <name>LampFigures</name>
    <message>
        <source>B%1: not pressed since the test began.</source>
        <translation>B%1: non premuto dall&apos;inizio del test.</translation>
    </message>
    <message numerus="yes">
        <source>Presses: %n</source>
        <translation>
            <numerusform>Pressioni: %n</numerusform>
            <numerusform>Pressioni: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Length: %1 ms</source>
        <translation>Durata: %1&#xa0;ms</translation>
    </message>
    <message>
        <source>Lengths: %1 to %2 ms</source>
        <translation>Durata: da %1 a %2&#xa0;ms</translation>
    </message>
    <message>
        <source>Length unknown: %1</source>
        <translation>Durata sconosciuta: %1</translation>
    </message>
    <message>
        <source>Steps of encoder %1, not presses</source>
        <translation>Passi dell&apos;encoder %1, non pressioni</translation>
    </message>
    <message numerus="yes">
        <source>Bounces: %n</source>
        <translation>
            <numerusform>Rimbalzi: %n</numerusform>
            <numerusform>Rimbalzi: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pressed alone: always with %1</source>
        <translation>Mai premuto da solo: sempre con %1</translation>
    </message>
</context>
<context>
    <name>LampGrid</name>
    <message>
        <source>%1, no game sees it</source>
        <translation>%1, nessun gioco lo vede</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Pulsante %1</translation>
    </message>
    <message>
        <source>tried, bounced</source>
        <translation>provato, con rimbalzi</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>provato</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>non provato</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>riga %1, colonna %2, %3</translation>
    </message>
    <message>
        <source>pressed, %1</source>
        <translation>premuto, %1</translation>
    </message>
    <message>
        <source>released</source>
        <translation>rilasciato</translation>
    </message>
    <message>
        <source>released and pressed again</source>
        <translation>rilasciato e premuto di nuovo</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>premuto</translation>
    </message>
    <message numerus="yes">
        <source>pressed %n times, held</source>
        <translation>
            <numerusform>premuto %n volta, tenuto</numerusform>
            <numerusform>premuto %n volte, tenuto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pressed and released %n times</source>
        <translation>
            <numerusform>premuto e rilasciato %n volta</numerusform>
            <numerusform>premuto e rilasciato %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>pressed and released</source>
        <translation>premuto e rilasciato</translation>
    </message>
    <message>
        <source>pressed and released, %1 ms</source>
        <translation>premuto e rilasciato, %1 ms</translation>
    </message>
    <message>
        <source>%1, its presses reached no game</source>
        <translation>%1, le sue pressioni non sono arrivate a nessun gioco</translation>
    </message>
</context>
<context>
    <name>LampLegend</name>
    <message>
        <source>held now</source>
        <translation>premuto ora</translation>
    </message>
    <message>
        <source>A red lamp: its button is held now.</source>
        <translation>Una spia rossa: il suo pulsante è premuto ora.</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>provato</translation>
    </message>
    <message>
        <source>A ring inside the lamp&apos;s edge: its button was pressed since the test began.</source>
        <translation>Un anello dentro il bordo della spia: il suo pulsante è stato premuto dall&apos;inizio del test.</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>rimbalzo</translation>
    </message>
    <message>
        <source>A zigzag along the lamp&apos;s foot: its contact bounced.</source>
        <translation>Uno zigzag lungo la base della spia: il suo contatto ha avuto rimbalzi.</translation>
    </message>
    <message>
        <source>What the lamps show</source>
        <translation>Cosa mostrano le spie</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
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
        <translation>%1 è stato salvato da %2.</translation>
    </message>
    <message>
        <source>%1 was made from %2, version %3.</source>
        <translation>%1 è stato salvato da %2, versione %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; nothing was written.</source>
        <translation>Impossibile leggere %1: %2; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 was not loaded: %2; nothing was written.</source>
        <translation>%1 non è stato caricato: %2; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>it is not a Kestro settings file</source>
        <translation>non è un file di impostazioni Kestro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Kestro Setup</source>
        <translation>è stato creato da una versione più recente di Kestro Setup</translation>
    </message>
    <message>
        <source>it holds a setting this version of Kestro Setup does not know: %1</source>
        <translation>contiene un&apos;impostazione che questa versione di Kestro Setup non conosce: %1</translation>
    </message>
    <message>
        <source>it gives a setting a value this version of Kestro Setup does not know: %1</source>
        <translation>contiene per un&apos;impostazione un valore che questa versione di Kestro Setup non conosce: %1</translation>
    </message>
    <message>
        <source>it gives %1 a value this version of Kestro Setup does not know: %2</source>
        <translation>contiene per %1 un valore che questa versione di Kestro Setup non conosce: %2</translation>
    </message>
    <message>
        <source>the board did not accept %1</source>
        <translation>la scheda ha rifiutato: %1</translation>
    </message>
    <message>
        <source>the board does not hold %1 as the file has it</source>
        <translation>sulla scheda non è come nel file: %1</translation>
    </message>
    <message>
        <source>the board did not report %1 afterwards</source>
        <translation>la scheda non ha riportato dopo: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>After loading %1, %2.</source>
        <translation>Dopo il caricamento di %1, %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>nessun valore</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has an unknown one)</source>
        <translation>%1 (richiede la versione %2; la scheda ne ha una sconosciuta)</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has %3)</source>
        <translation>%1 (richiede la versione %2; la scheda ha la %3)</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was written.</source>
        <translation>%1 ha smesso di rispondere mentre la finestra era aperta; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The board did not report its settings; nothing was written.</source>
        <translation>La scheda non ha riportato le sue impostazioni; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Nothing was written: this board does not admit %1 from %2.</source>
        <translation>Non è stato scritto nulla: questa scheda non ammette %1 da %2.</translation>
    </message>
    <message>
        <source>The board already holds every setting of %1.</source>
        <translation>La scheda ha già tutte le impostazioni di %1.</translation>
    </message>
    <message>
        <source>Nothing was written from %1.</source>
        <translation>Non è stato scritto nulla da %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 written and read back.</source>
        <comment>%n setting of %1 written and read back.</comment>
        <translation>
            <numerusform>%n impostazione di %1 scritta e riletta.</numerusform>
            <numerusform>%n impostazioni di %1 scritte e rilette.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a Kestro settings file (its text breaks off at line %1, column %2)</source>
        <translation>non è un file di impostazioni Kestro (il testo si interrompe alla riga %1, colonna %2)</translation>
    </message>
</context>
<context>
    <name>NoFault</name>
    <message>
        <source>No fault seen in %1 and %2.</source>
        <translation>Nessun guasto rilevato in %1 e %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>%n pressione</numerusform>
            <numerusform>%n pressioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n encoder steps</source>
        <comment>%n encoder step</comment>
        <translation>
            <numerusform>%n passo di encoder</numerusform>
            <numerusform>%n passi di encoder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>%1: no display to open the window on (kestroctl works without one)
</source>
        <translation>%1: nessun display su cui aprire la finestra (kestroctl funziona anche senza)
</translation>
    </message>
    <message>
        <source>%1: the window could not start. Qt said:
</source>
        <translation>%1: impossibile avviare la finestra. Qt ha detto:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Prova «%1 --help».
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>The open board turns all 128 lamps on and off at every poll, to try a screen reader under load.</source>
        <translation>La scheda aperta accende e spegne tutte le 128 spie a ogni lettura, per provare uno screen reader sotto carico.</translation>
    </message>
    <message>
        <source>%1 (demo: simulated boards)</source>
        <translation>%1 (demo: schede simulate)</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opzione sconosciuta %1.</translation>
    </message>
    <message>
        <source>Configures and tests Kestro USB button-box boards. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Configura e prova le schede per button box Kestro USB. Accetta anche le opzioni del toolkit Qt (-platform, -style …).</translation>
    </message>
    <message>
        <source>The Kestro Setup window on two simulated boards, without any hardware. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>La finestra di Kestro Setup su due schede simulate, senza hardware. Accetta anche le opzioni del toolkit Qt (-platform, -style …).</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>The board did not report all its settings; nothing was saved.</source>
        <translation>La scheda non ha riportato tutte le sue impostazioni; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Impostazioni salvate in %1.</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was saved.</source>
        <translation>%1 ha smesso di rispondere mentre la finestra era aperta; non è stato salvato nulla.</translation>
    </message>
</context>
<context>
    <name>Self diagnostic</name>
    <message>
        <source>Asks the board to check itself. The result, beside the button and on the status line, is Passed, or Failed on B and the number of the button input that failed (Failed on B17).</source>
        <translation>Chiede alla scheda di verificarsi da sola. Il risultato, accanto al pulsante e nella barra di stato, è «Superata», oppure «Errore su B» con il numero dell&apos;ingresso pulsante guasto («Errore su B17»).</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superata</translation>
    </message>
    <message>
        <source>Failed on B%1</source>
        <translation>Errore su B%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>How long the button pulse of one encoder step lasts. A game that reads the buttons 60 times a second can miss a pulse shorter than about 17 ms.</source>
        <translation>Quanto dura l&apos;impulso di pulsante di un passo dell&apos;encoder. Un gioco che legge i pulsanti 60 volte al secondo può perdere un impulso più breve di circa 17&#xa0;ms.</translation>
    </message>
    <message>
        <source>On: turning a rotary switch produces button pulses, for a game that takes one press per position. Off: for a game that reads where the switch stands. To see which you have, turn a switch with the button test running: a pulse lights the lamp of the position briefly; otherwise the lamp of the position the switch stands at stays lit.</source>
        <translation>Acceso: girando un selettore rotativo si generano impulsi dei pulsanti, per i giochi che vogliono una pressione per posizione. Spento: per i giochi che leggono dove si trova il selettore. Per vedere com&apos;è impostato, gira un selettore con il test dei pulsanti in corso: un impulso accende per un attimo la spia della posizione; altrimenti resta accesa la spia della posizione in cui si trova il selettore.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: Auto, or 2 to 33, on boards of version %1. Leave it at Auto unless the button test shows a switch&apos;s positions on other lamps than those you wired them to; then try the starting position that puts them there. To check, turn each switch through its positions with the button test running and watch which lamps light.</source>
        <translation>La posizione da cui la scheda fa partire i selettori rotativi: Auto, o da 2 a 33, sulle schede con versione %1. Lasciala su Auto, a meno che il test dei pulsanti mostri le posizioni di un selettore su spie diverse da quelle a cui le hai cablate; in quel caso prova la posizione iniziale che le porta lì. Per verificare, gira ogni selettore su tutte le sue posizioni con il test dei pulsanti in corso e guarda quali spie si accendono.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spento</translation>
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
        <translation>Durata impulsi</translation>
    </message>
    <message>
        <source>Rotary switch produces button pulses</source>
        <translation>Il selettore rotativo genera impulsi</translation>
    </message>
    <message>
        <source>on</source>
        <translation>acceso</translation>
    </message>
    <message>
        <source>Rotary switches starting position</source>
        <translation>Posizione iniziale dei selettori</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 o successiva</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Counting mode of rotary encoder %1; encoders 1 to 8 run down the left column, 9 to 16 down the right. Each step of the encoder pulses %2 one way and %3 the other; with Off it drives neither. Encoders differ in how many steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them differently: choose the mode in which one click makes one step. To check, turn the knob one click at a time and watch lamps %4 and %5, or the steps in the test report: if one click makes two steps, or none, try another mode.</source>
        <translation>Modalità di conteggio dell&apos;encoder rotativo %1; gli encoder da 1 a 8 scendono lungo la colonna sinistra, da 9 a 16 lungo la destra. Ogni passo dell&apos;encoder dà un impulso su %2 in un senso e su %3 nell&apos;altro; con «spento» non ne dà nessuno. Gli encoder differiscono per quanti passi fa uno scatto della manopola, e 1:1, 1:2 e 1:4 li contano in modo diverso: scegli la modalità in cui uno scatto fa un passo. Per verificare, gira la manopola uno scatto alla volta e guarda le spie %4 e %5, o i passi nel report del test: se uno scatto fa due passi, o nessuno, prova un&apos;altra modalità.</translation>
    </message>
    <message>
        <source>Choose the mode in which one click of the knob makes one step.</source>
        <translation>Scegli la modalità in cui uno scatto della manopola fa un passo.</translation>
    </message>
    <message>
        <source>How long the button pulse of one encoder step lasts.</source>
        <translation>Quanto dura l&apos;impulso di pulsante di un passo dell&apos;encoder.</translation>
    </message>
    <message>
        <source>On: each position a rotary switch passes gives a button pulse; off: the button of its position stays held.</source>
        <translation>Acceso: ogni posizione che un selettore rotativo attraversa dà un impulso di pulsante; spento: il pulsante della sua posizione resta premuto.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: leave it at Auto unless the button test shows otherwise.</source>
        <translation>La posizione da cui la scheda fa partire i selettori rotativi: lasciala su Auto, a meno che il test dei pulsanti mostri altro.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 did not answer the self diagnostic.</source>
        <translation>%1 non ha risposto all&apos;autodiagnosi.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 passed.</source>
        <translation>Autodiagnosi di %1 superata.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 failed on B%2.</source>
        <translation>Autodiagnosi di %1: errore su B%2.</translation>
    </message>
    <message>
        <source>%1 could not be opened; %2 is open now.</source>
        <translation>Impossibile aprire %1; ora è aperta %2.</translation>
    </message>
    <message>
        <source>%1 stopped answering; %2 is open now.</source>
        <translation>%1 ha smesso di rispondere; ora è aperta %2.</translation>
    </message>
    <message>
        <source>%1 was unplugged; %2 is open now.</source>
        <translation>%1 è stata scollegata; ora è aperta %2.</translation>
    </message>
    <message>
        <source>%1 is back: pick it in the serial list.</source>
        <translation>%1 è di nuovo collegata: sceglila nell&apos;elenco dei numeri di serie.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>encoder %1</translation>
    </message>
    <message>
        <source>pulse width</source>
        <translation>durata dell&apos;impulso</translation>
    </message>
    <message>
        <source>rotary switch button pulses</source>
        <translation>impulsi dei selettori rotativi</translation>
    </message>
    <message>
        <source>rotary switches starting position</source>
        <translation>posizione iniziale dei selettori rotativi</translation>
    </message>
    <message>
        <source>Encoder %1 set to %2.</source>
        <translation>Encoder %1 impostato su %2.</translation>
    </message>
    <message>
        <source>Pulse width set to %1.</source>
        <translation>Durata dell&apos;impulso impostata su %1.</translation>
    </message>
    <message>
        <source>Rotary switch button pulses set to %1.</source>
        <translation>Impulsi dei selettori rotativi: %1.</translation>
    </message>
    <message>
        <source>Rotary switches starting position set to %1.</source>
        <translation>Posizione iniziale dei selettori rotativi impostata su %1.</translation>
    </message>
    <message>
        <source>The board did not accept %1.</source>
        <translation>La scheda non ha accettato %1.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version unknown.</source>
        <translation>Aperta: %1, numero di serie %2, versione sconosciuta.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version %3.</source>
        <translation>Aperta: %1, numero di serie %2, versione %3.</translation>
    </message>
    <message>
        <source>The board does not answer its settings requests: unplug it and plug it in again.</source>
        <translation>La scheda non risponde alle richieste delle impostazioni: scollegala e ricollegala.</translation>
    </message>
    <message numerus="yes">
        <source>%n boards attached.</source>
        <comment>%n board attached.</comment>
        <translation>
            <numerusform>%n scheda collegata.</numerusform>
            <numerusform>%n schede collegate.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in.</source>
        <translation>Nessuna scheda Kestro trovata: collegane una.</translation>
    </message>
    <message>
        <source>A Kestro board is plugged in, but the system refused access to it.</source>
        <translation>Una scheda Kestro è collegata, ma il sistema ne nega l&apos;accesso.</translation>
    </message>
    <message>
        <source>Looking for a Kestro board…</source>
        <translation>Ricerca di una scheda Kestro…</translation>
    </message>
    <message>
        <source>Board %1 stopped answering: looking for a board…</source>
        <translation>La scheda %1 ha smesso di rispondere: ricerca di una scheda…</translation>
    </message>
    <message>
        <source>Board %1 could not be opened: looking for a board…</source>
        <translation>Impossibile aprire la scheda %1: ricerca di una scheda…</translation>
    </message>
    <message>
        <source>The lamps show the test of %1, resumed.</source>
        <translation>Le spie mostrano il test di %1, ripreso.</translation>
    </message>
    <message>
        <source>The lamps show a new test of %1.</source>
        <translation>Le spie mostrano un nuovo test di %1.</translation>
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
        <translation>per un tempo sconosciuto</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>premuto</translation>
    </message>
    <message>
        <source>released</source>
        <translation>rilasciato</translation>
    </message>
    <message>
        <source>pressed %1</source>
        <translation>premuto %1</translation>
    </message>
    <message>
        <source>released %1</source>
        <translation>rilasciato %1</translation>
    </message>
    <message>
        <source>B%1 %2</source>
        <translation>B%1 %2</translation>
    </message>
    <message>
        <source>%1 (against the turn)</source>
        <translation>%1 (in senso contrario alla rotazione)</translation>
    </message>
    <message>
        <source>%1 (shorter than a game&apos;s frame)</source>
        <translation>%1 (più breve di un fotogramma di gioco)</translation>
    </message>
    <message>
        <source>%1 (bounce)</source>
        <translation>%1 (rimbalzo)</translation>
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
        <translation>%1: niente in questo intervallo</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <comment>%1, and %n more</comment>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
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
        <translation>nessuna scheda aperta</translation>
    </message>
    <message>
        <source>the open board takes no settings</source>
        <translation>la scheda aperta non accetta impostazioni</translation>
    </message>
    <message>
        <source>needs a board of version %1</source>
        <translation>richiede una scheda con versione %1</translation>
    </message>
</context>
<context>
    <name>kestro::GamesLine</name>
    <message>
        <source>The lamps of the buttons no game sees carry a hatched lower left corner.</source>
        <translation>Le spie dei pulsanti che nessun gioco vede hanno l&apos;angolo in basso a sinistra tratteggiato.</translation>
    </message>
    <message>
        <source>The lamps of the buttons whose presses reached no game carry a solid upper right corner.</source>
        <translation>Le spie dei pulsanti le cui pressioni non sono arrivate a nessun gioco hanno l&apos;angolo in alto a destra pieno.</translation>
    </message>
</context>
<context>
    <name>kestro::OpenBoardBadge</name>
    <message>
        <source>Open board: %1</source>
        <translation>Scheda aperta: %1</translation>
    </message>
    <message>
        <source>The open board, %1: the settings, Save…, Load… and the self diagnostic act on it.</source>
        <translation>La scheda aperta, %1: le impostazioni, Salva…, Carica… e l&apos;autodiagnosi agiscono su di essa.</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogram</name>
    <message>
        <source>Length of each press (ms, each bar half an octave)</source>
        <translation>Durata di ogni pressione (ms, ogni barra mezza ottava)</translation>
    </message>
    <message>
        <source>a press shorter than %1 ms is a bounce</source>
        <translation>una pressione più breve di %1 ms è un rimbalzo</translation>
    </message>
    <message>
        <source>a press within %1 ms of a release is a bounce</source>
        <translation>una pressione entro %1 ms da un rilascio è un rimbalzo</translation>
    </message>
    <message>
        <source>one frame at 60 Hz: %1 ms</source>
        <translation>un fotogramma a 60 Hz: %1 ms</translation>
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
        <translation>Durata delle pressioni di</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at 60 Hz.</source>
        <translation>
            <numerusform>%1: %n pressione misurata; %2 più brevi di %3 ms, %4 più brevi di un fotogramma a 60 Hz.</numerusform>
            <numerusform>%1: %n pressioni misurate; %2 più brevi di %3 ms, %4 più brevi di un fotogramma a 60 Hz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press lengths</source>
        <translation>Durata delle pressioni</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPages</name>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPdf</name>
    <message>
        <source>encoder %1</source>
        <translation>encoder %1</translation>
    </message>
    <message>
        <source>Button Test Report</source>
        <translation>Report del test dei pulsanti</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>non noto</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Prodotto: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Numero di serie: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Tested from %1 to %2</source>
        <translation>Testato dal %1 al %2</translation>
    </message>
    <message>
        <source>The system tells nothing of what games see.</source>
        <translation>Il sistema non dice nulla di ciò che vedono i giochi.</translation>
    </message>
    <message>
        <source>What games see</source>
        <translation>Cosa vedono i giochi</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Esiti</translation>
    </message>
    <message numerus="yes">
        <source>The traces of %n more are left out: they show in the window.</source>
        <translation>
            <numerusform>Manca qui %n altra traccia: la mostra la finestra.</numerusform>
            <numerusform>Mancano qui altre %n tracce: le mostra la finestra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Traccia di %1</translation>
    </message>
    <message>
        <source>Press lengths of %1</source>
        <translation>Durata delle pressioni di %1</translation>
    </message>
    <message>
        <source>Not tried: %1.</source>
        <translation>Non provati: %1.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Button Test Report: %1</source>
        <translation>Report del test dei pulsanti: %1</translation>
    </message>
    <message>
        <source>Kestro board %1, %2</source>
        <translation>Scheda Kestro %1, %2</translation>
    </message>
    <message>
        <source>The trace of %1 is above.</source>
        <translation>La traccia di %1 è più sopra.</translation>
    </message>
</context>
<context>
    <name>kestro::ReportRender</name>
    <message>
        <source>kestro-setup: cannot read the test from %1: %2</source>
        <translation>kestro-setup: impossibile leggere il test da %1: %2</translation>
    </message>
    <message>
        <source>kestro-setup: %1 holds no button test that this version can read</source>
        <translation>kestro-setup: %1 non contiene un test dei pulsanti leggibile da questa versione</translation>
    </message>
    <message>
        <source>kestro-setup: could not save %1: %2.</source>
        <translation>kestro-setup: impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source>kestro-setup: --render-report takes the test&apos;s file and the PDF&apos;s</source>
        <translation>kestro-setup: --render-report richiede il file del test e quello del PDF</translation>
    </message>
</context>
<context>
    <name>kestro::SettingsFileActions</name>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Carica impostazioni</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings of %1 to the board %2?</source>
        <translation>
            <numerusform>Scrivere %n impostazione di %1 sulla scheda %2?</numerusform>
            <numerusform>Scrivere %n impostazioni di %1 sulla scheda %2?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestro settings (*.json)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Impostazioni Kestro (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>kestro::TestReportDialog</name>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Report del test</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <source>Tried</source>
        <translation>Provato</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Pressioni</translation>
    </message>
    <message>
        <source>Bounces</source>
        <translation>Rimbalzi</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Steps, first button</source>
        <translation>Passi, primo pulsante</translation>
    </message>
    <message>
        <source>Steps, second button</source>
        <translation>Passi, secondo pulsante</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Salva CSV…</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Save Test Report</source>
        <translation>Salva report del test</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing to test yet: no board is open. Plug in a Kestro board, then press its buttons and turn its encoders; what they do shows here.</source>
        <translation>Ancora niente da provare: nessuna scheda è aperta. Collega una scheda Kestro, poi premi i suoi pulsanti e gira i suoi encoder; quello che fanno compare qui.</translation>
    </message>
    <message>
        <source>Test Report: %1, %2</source>
        <translation>Report del test: %1, %2</translation>
    </message>
    <message>
        <source>Test Report: %1, version %2, %3</source>
        <translation>Report del test: %1, versione %2, %3</translation>
    </message>
    <message>
        <source>Board %1, tested since %2.</source>
        <translation>Scheda %1, test iniziato il %2.</translation>
    </message>
    <message>
        <source>Board %1, version %2, tested since %3.</source>
        <translation>Scheda %1, versione %2, test iniziato il %3.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Length unknown: %1.</source>
        <translation>Durata sconosciuta: %1.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Salvato in %1.</translation>
    </message>
    <message>
        <source>Shortest press (ms)</source>
        <translation>Pressione più breve (ms)</translation>
    </message>
    <message>
        <source>Longest press (ms)</source>
        <translation>Pressione più lunga (ms)</translation>
    </message>
    <message>
        <source>Steps against the turn</source>
        <translation>Passi in senso contrario</translation>
    </message>
    <message>
        <source>Encoder %1 drives B%2: its pulses are steps, which are not judged as bounces.</source>
        <translation>L&apos;encoder %1 comanda B%2: i suoi impulsi sono passi e non contano come rimbalzi.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>encoder %1</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Traccia: %1</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Salva PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Esiti</translation>
    </message>
</context>
<context>
    <name>kestro::TraceDialog</name>
    <message>
        <source>The wheel or + and − zoom; Shift with the wheel, the arrow keys or dragging move along; Home shows all that is kept, End the latest.</source>
        <translation>La rotellina o + e − ingrandiscono; Maiusc con la rotellina, le frecce o il trascinamento scorrono; Home mostra tutto ciò che è conservato, Fine il più recente.</translation>
    </message>
    <message>
        <source>encoder %1 (B%2 and B%3)</source>
        <translation>encoder %1 (B%2 e B%3)</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Traccia di %1</translation>
    </message>
    <message>
        <source>Each pulse of B%1 is a step one way, each of B%2 a step the other way; a step against the turn is ringed. A bracket shows one frame of a game at 60 frames a second beside a pulse shorter than it.</source>
        <translation>Ogni impulso di B%1 è un passo in un senso, ogni impulso di B%2 un passo nell&apos;altro; un passo in senso contrario alla rotazione è cerchiato. Una parentesi mostra un fotogramma di un gioco a 60 fotogrammi al secondo accanto a un impulso più breve.</translation>
    </message>
    <message>
        <source>High while pressed, low while released, each change at the time its report came. Shaded: a bounce, a press within %1 ms of the release before it or one shorter than %2 ms.</source>
        <translation>In alto finché è premuto, in basso finché è rilasciato, ogni cambio all&apos;ora del suo report. Ombreggiato: un rimbalzo, una pressione entro %1 ms dal rilascio precedente o una più breve di %2 ms.</translation>
    </message>
    <message>
        <source>Showing %1 to %2 ms. %3</source>
        <translation>Mostrato da %1 a %2&#xa0;ms. %3</translation>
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
        <translation>premuto</translation>
    </message>
    <message>
        <source>released</source>
        <translation>rilasciato</translation>
    </message>
    <message>
        <source>released %1, under %2: a bounce</source>
        <translation>rilasciato %1, meno di %2: un rimbalzo</translation>
    </message>
    <message>
        <source>pressed %1, under %2: a bounce</source>
        <translation>premuto %1, meno di %2: un rimbalzo</translation>
    </message>
    <message>
        <source>pulse %1; one frame at 60 Hz: %2</source>
        <translation>impulso %1; un fotogramma a 60 Hz: %2</translation>
    </message>
    <message>
        <source>against the turn</source>
        <translation>in senso contrario alla rotazione</translation>
    </message>
</context>
<context>
    <name>kestro::frmMain</name>
    <message>
        <source>Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.</source>
        <translation>Encoder %1. Gli encoder da 1 a 8 scendono lungo la colonna sinistra, da 9 a 16 lungo la destra.</translation>
    </message>
    <message>
        <source>A ring inside a lamp: its button was pressed since the test began. A zigzag: it bounced. Rest the pointer on a lamp for its figures; Test Report… gives the verdicts.</source>
        <translation>Un anello dentro una spia: il suo pulsante è stato premuto dall&apos;inizio del test. Uno zigzag: ha avuto rimbalzi. Tieni il puntatore su una spia per vederne i dati; «Report del test…» dà gli esiti.</translation>
    </message>
    <message>
        <source>Test Report…</source>
        <translation>Report del test…</translation>
    </message>
    <message>
        <source>Reset Test</source>
        <translation>Azzera test</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Report del test</translation>
    </message>
    <message>
        <source>Last pressed: none yet</source>
        <translation>Ultimo premuto: ancora nessuno</translation>
    </message>
    <message numerus="yes">
        <source>Last pressed: %1 and %n more</source>
        <translation>
            <numerusform>Ultimi premuti: %1 e %n altro</numerusform>
            <numerusform>Ultimi premuti: %1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Last pressed: %1</source>
        <translation>Ultimo premuto: %1</translation>
    </message>
    <message>
        <source>Serial number of the open board</source>
        <translation>Numero di serie della scheda aperta</translation>
    </message>
    <message>
        <source>Self diagnostic</source>
        <translation>Autodiagnosi</translation>
    </message>
    <message>
        <source>Saves the open board&apos;s settings to a file, as kestroctl backup does.</source>
        <translation>Salva su file le impostazioni della scheda aperta, come kestroctl backup.</translation>
    </message>
    <message>
        <source>Writes the settings of a file to the open board: it shows what would change and asks first.</source>
        <translation>Scrive sulla scheda aperta le impostazioni di un file: prima mostra cosa cambierebbe e chiede conferma.</translation>
    </message>
    <message>
        <source>Button lamps</source>
        <translation>Spie dei pulsanti</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Dettagli scheda</translation>
    </message>
    <message>
        <source>Rotary encoders</source>
        <translation>Encoder rotativi</translation>
    </message>
    <message>
        <source>Windows buttons</source>
        <extracomment>The board&apos;s buttons as Windows numbers them for games; not the Windows key of a keyboard.</extracomment>
        <translation>Pulsanti visti da Windows</translation>
    </message>
    <message>
        <source>Encoder %1 mode, buttons %2</source>
        <translation>Modalità encoder %1, pulsanti %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Not available: %1.</source>
        <translation>Non disponibile: %1.</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Self &amp;Diagnostic</source>
        <translation>&amp;Autodiagnosi</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salva…</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Carica…</translation>
    </message>
    <message>
        <source>Self diagnostic: %1</source>
        <translation>Autodiagnosi: %1</translation>
    </message>
    <message>
        <source>Joystick buttons</source>
        <extracomment>The board&apos;s buttons as the system numbers them for games.</extracomment>
        <translation>Pulsanti del joystick</translation>
    </message>
    <message>
        <source>Asks the board to check itself.</source>
        <translation>Chiede alla scheda di verificarsi da sola.</translation>
    </message>
    <message>
        <source>Show the Trace of Encoder %1 (B%2)…</source>
        <translation>Mostra la traccia dell&apos;encoder %1 (B%2)…</translation>
    </message>
    <message>
        <source>Show the Trace of B%1…</source>
        <translation>Mostra la traccia di B%1…</translation>
    </message>
</context>
</TS>
