<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <source>close any other program that uses it, then unplug and replug the board</source>
        <translation>cierra cualquier otro programa que la esté usando y luego desconecta y vuelve a conectar la placa</translation>
    </message>
    <message>
        <source>the udev rule is installed: unplug and replug the board</source>
        <translation>la regla udev está instalada: desconecta y vuelve a conectar la placa</translation>
    </message>
    <message>
        <source>install the udev rule %1, then unplug and replug the board</source>
        <translation>instala la regla udev %1 y después desconecta y vuelve a conectar la placa</translation>
    </message>
    <message>
        <source>Access to the Kestro board at %1 was refused: %2.</source>
        <translation>Se ha denegado el acceso a la placa Kestro en %1: %2.</translation>
    </message>
    <message>
        <source>To install it, run: %1</source>
        <translation>Para instalarla, ejecuta: %1</translation>
    </message>
</context>
<context>
    <name>Board help</name>
    <message>
        <source>No Kestro board found: plug one in. Device Manager shows a Kestro board with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware IDs; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>No se encontró ninguna placa Kestro: conecta una. El Administrador de dispositivos muestra una placa Kestro con VID_%1 y PID_%2 a PID_%3 o PID_%4 a PID_%5 entre sus Id. de hardware; si no aparece, prueba con otro cable u otro puerto. Para echar un vistazo sin placa, ejecuta kestro-demo.</translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in. lsusb shows a Kestro board as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>No se encontró ninguna placa Kestro: conecta una. lsusb muestra una placa Kestro con ID %1:%2 a %1:%3 o %1:%4 a %1:%5; si no aparece, prueba con otro cable u otro puerto. Para echar un vistazo sin placa, ejecuta kestro-demo.</translation>
    </message>
</context>
<context>
    <name>ButtonTest</name>
    <message>
        <source>held when the test began</source>
        <translation>pulsado al empezar la prueba</translation>
    </message>
    <message>
        <source>reports were lost</source>
        <translation>se perdieron informes</translation>
    </message>
    <message>
        <source>the board was unplugged</source>
        <translation>se desconectó la placa</translation>
    </message>
    <message>
        <source>still held</source>
        <translation>aún pulsado</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 buttons tried</source>
        <comment>%n of %1 buttons tried</comment>
        <translation>
            <numerusform>%n botón de %1 probado</numerusform>
            <numerusform>%n de %1 botones probados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports lost</source>
        <comment>about %n report lost</comment>
        <translation>
            <numerusform>alrededor de %n informe perdido</numerusform>
            <numerusform>unos %n informes perdidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n reports lost</source>
        <comment>at least %n report lost</comment>
        <translation>
            <numerusform>al menos %n informe perdido</numerusform>
            <numerusform>al menos %n informes perdidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports lost</source>
        <comment>%n report lost</comment>
        <translation>
            <numerusform>%n informe perdido</numerusform>
            <numerusform>%n informes perdidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n lost</source>
        <comment>about %n lost</comment>
        <translation>
            <numerusform>alrededor de %n perdido</numerusform>
            <numerusform>unos %n perdidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n lost</source>
        <comment>at least %n lost</comment>
        <translation>
            <numerusform>al menos %n perdido</numerusform>
            <numerusform>al menos %n perdidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>%n lost</comment>
        <translation>
            <numerusform>%n perdido</numerusform>
            <numerusform>%n perdidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, reports may have been lost</source>
        <translation>%1, puede que se hayan perdido informes</translation>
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
            <numerusform>%n pulsación</numerusform>
            <numerusform>%n pulsaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bounces</source>
        <comment>%n bounce</comment>
        <translation>
            <numerusform>%n rebote</numerusform>
            <numerusform>%n rebotes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <comment>%n report</comment>
        <translation>
            <numerusform>%n informe</numerusform>
            <numerusform>%n informes</numerusform>
        </translation>
    </message>
    <message>
        <source>A short between their wires, or a matrix ghost?</source>
        <translation>¿Un cortocircuito entre sus cables o un botón fantasma en la matriz?</translation>
    </message>
    <message>
        <source>B%1 and B%2 were never pressed alone: always together. %3</source>
        <translation>B%1 y B%2 nunca se pulsaron solos: siempre juntos. %3</translation>
    </message>
    <message>
        <source>B%1 was never pressed alone: always with %2. %3</source>
        <translation>B%1 nunca se pulsó solo: siempre con %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Encoder %1: %2 of %n steps against the turn. A worn or bouncing contact, or the wrong mode?</source>
        <comment>Encoder %1: %2 of %n step against the turn. A worn or bouncing contact, or the wrong mode?</comment>
        <translation>
            <numerusform>Encoder %1: %2 de %n paso en sentido contrario al giro. ¿Un contacto gastado o que rebota, o el modo equivocado?</numerusform>
            <numerusform>Encoder %1: %2 de %n pasos en sentido contrario al giro. ¿Un contacto gastado o que rebota, o el modo equivocado?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoders %1 pulse for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss their steps. A pulse width of %4 ms would do.</source>
        <comment>Encoder %1 pulses for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss its steps. A pulse width of %4 ms would do.</comment>
        <translation>
            <numerusform>El encoder %1 da pulsos de solo %2&#xa0;ms, menos que un fotograma de un juego a 60 fotogramas por segundo (%3&#xa0;ms): un juego puede perderse sus pasos. Con una duración del pulso de %4&#xa0;ms bastaría.</numerusform>
            <numerusform>Los encoders %1 dan pulsos de solo %2&#xa0;ms, menos que un fotograma de un juego a 60 fotogramas por segundo (%3&#xa0;ms): un juego puede perderse sus pasos. Con una duración del pulso de %4&#xa0;ms bastaría.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</source>
        <comment>One button bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</comment>
        <translation>
            <numerusform>Un botón ha rebotado: %1. Una pulsación a menos de %2&#xa0;ms de soltar ese mismo botón, o una de menos de %3&#xa0;ms, es un rebote. ¿Un contacto gastado o sucio?</numerusform>
            <numerusform>%n botones han rebotado: %1. Una pulsación a menos de %2&#xa0;ms de soltar ese mismo botón, o una de menos de %3&#xa0;ms, es un rebote. ¿Un contacto gastado o sucio?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to judge yet: no button was pressed and no encoder turned.</source>
        <translation>Nada que evaluar todavía: no se ha pulsado ningún botón ni girado ningún encoder.</translation>
    </message>
    <message>
        <source>reports may have been lost</source>
        <translation>puede que se hayan perdido informes</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>it is a symbolic link; give the name of the file it points to instead</source>
        <translation>es un enlace simbólico; indica en su lugar el nombre del archivo al que apunta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is read-only; make it writable first, or save under another name</source>
        <translation>el archivo es de solo lectura; haz que se pueda modificar o guarda con otro nombre</translation>
    </message>
    <message>
        <source>%1; the file may be cut short, and the whole new one is kept as %2 in the same folder</source>
        <translation>%1; puede que el archivo haya quedado cortado, y el nuevo completo se guarda como %2 en la misma carpeta</translation>
    </message>
    <message>
        <source>%1; the new file is kept as %2 and the old one as %3, in the same folder</source>
        <translation>%1; el archivo nuevo se guarda como %2 y el antiguo como %3, en la misma carpeta</translation>
    </message>
    <message>
        <source>%1; the old file is gone, and the new one is kept as %2 in the same folder</source>
        <translation>%1; el archivo antiguo ya no está, y el nuevo se guarda como %2 en la misma carpeta</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no dio ningún motivo</translation>
    </message>
</context>
<context>
    <name>GameSight</name>
    <message numerus="yes">
        <source>Games see all %n buttons.</source>
        <comment>Games see all %n buttons.</comment>
        <translation>
            <numerusform>Los juegos ven %n botón.</numerusform>
            <numerusform>Los juegos ven los %n botones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games see none of the board&apos;s %n buttons.</source>
        <comment>Games see none of the board&apos;s %n buttons.</comment>
        <translation>
            <numerusform>Los juegos no ven ningún botón de la placa (%n en total).</numerusform>
            <numerusform>Los juegos no ven ninguno de los %n botones de la placa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games see buttons 1–%1 of %2 (the Linux joystick interface stops at %1).</source>
        <translation>Los juegos ven los botones 1–%1 de %2 (la interfaz de joystick de Linux llega hasta el %1).</translation>
    </message>
    <message numerus="yes">
        <source>Games see %1 of the board&apos;s %n buttons: %2.</source>
        <comment>Games see %1 of the board&apos;s %n buttons: %2.</comment>
        <translation>
            <numerusform>Los juegos ven %1 de %n botón de la placa: %2.</numerusform>
            <numerusform>Los juegos ven %1 de los %n botones de la placa: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game sees this board: the system made no joystick of it.</source>
        <translation>Ningún juego ve esta placa: el sistema no ha creado un joystick para ella.</translation>
    </message>
    <message>
        <source>Games read buttons from an input device that the kernel makes of a joystick or gamepad, and it made none of this board. Only programs that read the board&apos;s HID node, as this one does, see its buttons.</source>
        <translation>Los juegos leen los botones de un dispositivo de entrada que el kernel crea para cada joystick o mando, y no ha creado ninguno para esta placa. Solo los programas que leen el nodo HID de la placa, como este, ven sus botones.</translation>
    </message>
    <message>
        <source>Buttons %1 have no key code in the board&apos;s input device, so no program that reads joysticks (games, SDL, evdev, joydev) sees them; only programs that read the board&apos;s HID node do, as this one does.</source>
        <translation>Los botones %1 no tienen código de tecla en el dispositivo de entrada de la placa, así que ningún programa que lea joysticks (juegos, SDL, evdev, joydev) los ve; solo los ven los programas que leen el nodo HID de la placa, como este.</translation>
    </message>
    <message>
        <source>Every button has a key code in the board&apos;s input device.</source>
        <translation>Todos los botones tienen código de tecla en el dispositivo de entrada de la placa.</translation>
    </message>
    <message>
        <source>Games read them through %1, which you may read.</source>
        <translation>Los juegos los leen a través de %1, que tu usuario puede leer.</translation>
    </message>
    <message>
        <source>Games you run cannot read %1, the node that carries the buttons.</source>
        <translation>Los juegos que ejecutes no pueden leer %1, el nodo que transmite los botones.</translation>
    </message>
    <message>
        <source>The system lets only some users read %1: start the game from the desktop you are logged in at, or have the administrator give you the node&apos;s group.</source>
        <translation>El sistema solo deja leer %1 a algunos usuarios: inicia el juego desde el escritorio en el que tienes la sesión abierta o pide al administrador que te añada al grupo del nodo.</translation>
    </message>
    <message>
        <source>DirectInput games see buttons 1–128, the Game Controllers panel shows only 1–32, and XInput games see none.</source>
        <translation>Los juegos DirectInput ven los botones 1–128, el panel Controladores de juegos solo muestra 1–32 y los juegos XInput no ven ninguno.</translation>
    </message>
    <message>
        <source>Windows hands a joystick&apos;s first 128 buttons to games through DirectInput. Its Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and up look dead there while games see them. XInput is for gamepads of the Xbox kind only.</source>
        <translation>Windows pasa a los juegos los 128 primeros botones de un joystick mediante DirectInput. Su panel Controladores de juegos (joy.cpl) solo muestra los 32 primeros, así que del 33 en adelante parecen muertos ahí aunque los juegos los ven. XInput es solo para mandos tipo Xbox.</translation>
    </message>
    <message>
        <source>Windows names this board “%1”, the name it kept from the first board it saw with these IDs.</source>
        <translation>Windows llama a esta placa «%1», el nombre que guardó de la primera placa que vio con estos ID.</translation>
    </message>
    <message>
        <source>To have it shown by its own name again, delete the key %1 (in regedit, or with reg delete &quot;%1&quot; /f) and plug the board in again.</source>
        <translation>Para que vuelva a mostrarse con su propio nombre, borra la clave %1 (en regedit o con reg delete &quot;%1&quot; /f) y vuelve a conectar la placa.</translation>
    </message>
</context>
<context>
    <name>GamesReceived</name>
    <message numerus="yes">
        <source>Games received all %n buttons pressed.</source>
        <comment>Games received the %n button pressed.</comment>
        <translation>
            <numerusform>Los juegos recibieron el botón pulsado (%n).</numerusform>
            <numerusform>Los juegos recibieron los %n botones pulsados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reach them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Los juegos recibieron %1 de %n botón pulsado: %2 nunca les llega.</numerusform>
            <numerusform>Los juegos recibieron %1 de los %n botones pulsados: %2 nunca les llegan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Which presses reach games is measured only where you may read %1. Logged-in users normally may read joysticks: run this program from the desktop you are logged in at.</source>
        <translation>Qué pulsaciones llegan a los juegos solo se mide si puedes leer %1. Los usuarios con sesión iniciada suelen poder leer los joysticks: ejecuta este programa desde el escritorio en el que has iniciado sesión.</translation>
    </message>
    <message>
        <source>Games do not receive this board&apos;s presses while another program holds it.</source>
        <translation>Los juegos no reciben las pulsaciones de esta placa mientras otro programa la retenga.</translation>
    </message>
    <message>
        <source>Another program took the board&apos;s input device for itself (EVIOCGRAB), so its presses reach that program alone. Close it (a key mapper, a remote desktop, a controller tool) and games receive them again.</source>
        <translation>Otro programa se ha quedado el dispositivo de entrada de la placa (EVIOCGRAB), así que sus pulsaciones solo le llegan a él. Ciérralo (un remapeador de teclas, un escritorio remoto, una herramienta de mandos) y los juegos volverán a recibirlas.</translation>
    </message>
    <message>
        <source>Windows lists no game controller for this board: games do not see it.</source>
        <translation>Windows no registra ningún controlador de juegos para esta placa: los juegos no la ven.</translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reaches them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Los juegos recibieron %1 de %n botón pulsado: %2 nunca les llega.</numerusform>
            <numerusform>Los juegos recibieron %1 de los %n botones pulsados: %2 nunca les llega.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The button test&lt;/b&gt; only listens: it writes nothing to the board. Press every switch and turn every encoder. A ring inside a lamp marks a button pressed since the test began, a zigzag at its foot one that bounced; the legend under the lamps says so, and the pointer resting on a lamp shows its figures. “Last pressed” names the latest. Test Report… names the board and gives the verdicts: buttons never pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too short for a game with the pulse width that would do, bounces, or no fault with the figures behind it. A button held when the test begins or is reset counts as pressed once, its length unknown. Reset Test starts again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;La prueba de botones&lt;/b&gt; solo escucha: no escribe nada en la placa. Pulsa cada interruptor y gira cada encoder. Un anillo dentro de un indicador marca un botón pulsado desde que empezó la prueba, y un zigzag en su base, uno que ha rebotado; la leyenda bajo los indicadores lo recuerda, y el puntero sobre un indicador muestra sus cifras. «Última pulsación» indica el más reciente. «Ver informe…» identifica la placa y da los diagnósticos: botones que nunca se pulsaron solos (un cortocircuito o un botón fantasma en la matriz), pasos de encoder en sentido contrario al giro, pulsos demasiado cortos para un juego con la duración del pulso que bastaría, rebotes, o ningún fallo con las cifras que lo respaldan. Un botón que ya está pulsado cuando la prueba empieza o se reinicia cuenta como una pulsación, de duración desconocida. «Reiniciar prueba» vuelve a empezar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (the same work from a command prompt)</source>
        <translation>%1 (lo mismo desde el símbolo del sistema)</translation>
    </message>
    <message>
        <source>%1, and %2 for the same work from a terminal</source>
        <translation>%1, y %2 para lo mismo desde un terminal</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configures and tests Kestro USB button-box boards: it lists the boards attached by serial number, shows the 128 buttons of the open board live, writes each setting change to the board at once and runs the board&apos;s self diagnostic.&lt;/p&gt;%6&lt;p&gt;Keys: Ctrl+S Save…, Ctrl+O Load…, Ctrl+Q quit, F1 this help.&lt;/p&gt;&lt;p&gt;Manual: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>The manual pages and the README are in English. Keys as the keyboard labels them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configura y prueba las placas Kestro para button box USB: lista las placas conectadas por número de serie, muestra en directo los 128 botones de la placa abierta, escribe al momento en la placa cada cambio de ajuste y lanza el autodiagnóstico de la placa.&lt;/p&gt;%6&lt;p&gt;Teclas: Ctrl+S Guardar…, Ctrl+O Cargar…, Ctrl+Q salir, F1 esta ayuda.&lt;/p&gt;&lt;p&gt;Manual (en inglés): %2&lt;br&gt;README (en inglés): %3&lt;/p&gt;&lt;p&gt;Licencia: %4&lt;br&gt;Web: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>README.md at the top of the source tree</source>
        <translation>README.md en la raíz del código fuente</translation>
    </message>
    <message>
        <source>About Kestro Setup</source>
        <translation>Acerca de Kestro Setup</translation>
    </message>
</context>
<context>
    <name>LampFigures</name>
    <message>
        <source>B%1: not pressed since the test began.</source>
        <translation>B%1: sin pulsar desde que empezó la prueba.</translation>
    </message>
    <message numerus="yes">
        <source>Presses: %n</source>
        <translation>
            <numerusform>Pulsaciones: %n</numerusform>
            <numerusform>Pulsaciones: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Length: %1 ms</source>
        <translation>Duración: %1&#xa0;ms</translation>
    </message>
    <message>
        <source>Lengths: %1 to %2 ms</source>
        <translation>Duraciones: de %1 a %2&#xa0;ms</translation>
    </message>
    <message>
        <source>Length unknown: %1</source>
        <translation>Duración desconocida: %1</translation>
    </message>
    <message>
        <source>Steps of encoder %1, not presses</source>
        <translation>Pasos del encoder %1, no pulsaciones</translation>
    </message>
    <message numerus="yes">
        <source>Bounces: %n</source>
        <translation>
            <numerusform>Rebotes: %n</numerusform>
            <numerusform>Rebotes: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pressed alone: always with %1</source>
        <translation>Nunca pulsado solo: siempre con %1</translation>
    </message>
</context>
<context>
    <name>LampGrid</name>
    <message>
        <source>%1, no game sees it</source>
        <translation>%1, ningún juego lo ve</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>tried, bounced</source>
        <translation>probado, con rebotes</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>probado</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>sin probar</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>pressed, %1</source>
        <translation>pulsado, %1</translation>
    </message>
    <message>
        <source>released</source>
        <translation>soltado</translation>
    </message>
    <message>
        <source>released and pressed again</source>
        <translation>soltado y pulsado de nuevo</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>pulsado</translation>
    </message>
    <message numerus="yes">
        <source>pressed %n times, held</source>
        <translation>
            <numerusform>pulsado %n vez, mantenido</numerusform>
            <numerusform>pulsado %n veces, mantenido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pressed and released %n times</source>
        <translation>
            <numerusform>pulsado y soltado %n vez</numerusform>
            <numerusform>pulsado y soltado %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>pressed and released</source>
        <translation>pulsado y soltado</translation>
    </message>
    <message>
        <source>pressed and released, %1 ms</source>
        <translation>pulsado y soltado, %1 ms</translation>
    </message>
    <message>
        <source>%1, its presses reached no game</source>
        <translation>%1, sus pulsaciones no llegaron a ningún juego</translation>
    </message>
</context>
<context>
    <name>LampLegend</name>
    <message>
        <source>held now</source>
        <translation>pulsado ahora</translation>
    </message>
    <message>
        <source>A red lamp: its button is held now.</source>
        <translation>Indicador rojo: su botón está pulsado ahora.</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>probado</translation>
    </message>
    <message>
        <source>A ring inside the lamp&apos;s edge: its button was pressed since the test began.</source>
        <translation>Un anillo dentro del borde del indicador: su botón se ha pulsado desde que empezó la prueba.</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>rebote</translation>
    </message>
    <message>
        <source>A zigzag along the lamp&apos;s foot: its contact bounced.</source>
        <translation>Un zigzag en la base del indicador: su contacto ha rebotado.</translation>
    </message>
    <message>
        <source>What the lamps show</source>
        <translation>Qué muestran los indicadores</translation>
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
        <translation>%1 y %2</translation>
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
        <translation>%1 se guardó desde la placa %2.</translation>
    </message>
    <message>
        <source>%1 was made from %2, version %3.</source>
        <translation>%1 se guardó desde la placa %2, versión %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; nothing was written.</source>
        <translation>No se puede leer %1: %2; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 was not loaded: %2; nothing was written.</source>
        <translation>%1 no se ha cargado: %2; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>it is not a Kestro settings file</source>
        <translation>no es un archivo de ajustes de Kestro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Kestro Setup</source>
        <translation>lo creó una versión más reciente de Kestro Setup</translation>
    </message>
    <message>
        <source>it holds a setting this version of Kestro Setup does not know: %1</source>
        <translation>contiene un ajuste que esta versión de Kestro Setup no conoce: %1</translation>
    </message>
    <message>
        <source>it gives a setting a value this version of Kestro Setup does not know: %1</source>
        <translation>da a un ajuste un valor que esta versión de Kestro Setup no conoce: %1</translation>
    </message>
    <message>
        <source>it gives %1 a value this version of Kestro Setup does not know: %2</source>
        <translation>da al ajuste %1 un valor que esta versión de Kestro Setup no conoce: %2</translation>
    </message>
    <message>
        <source>the board did not accept %1</source>
        <translation>la placa no aceptó %1</translation>
    </message>
    <message>
        <source>the board does not hold %1 as the file has it</source>
        <translation>la placa no tiene %1 como indica el archivo</translation>
    </message>
    <message>
        <source>the board did not report %1 afterwards</source>
        <translation>la placa no devolvió %1 después</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>After loading %1, %2.</source>
        <translation>Tras cargar %1, %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has an unknown one)</source>
        <translation>%1 (necesita la versión %2; la de la placa es desconocida)</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has %3)</source>
        <translation>%1 (necesita la versión %2; la placa tiene la %3)</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was written.</source>
        <translation>%1 dejó de responder mientras el diálogo estaba abierto; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>The board did not report its settings; nothing was written.</source>
        <translation>La placa no devolvió sus ajustes; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Nothing was written: this board does not admit %1 from %2.</source>
        <translation>No se ha escrito nada: esta placa no admite %1 de %2.</translation>
    </message>
    <message>
        <source>The board already holds every setting of %1.</source>
        <translation>La placa ya tiene todos los ajustes de %1.</translation>
    </message>
    <message>
        <source>Nothing was written from %1.</source>
        <translation>No se ha escrito nada de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 written and read back.</source>
        <comment>%n setting of %1 written and read back.</comment>
        <translation>
            <numerusform>%n ajuste de %1 escrito y releído.</numerusform>
            <numerusform>%n ajustes de %1 escritos y releídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a Kestro settings file (its text breaks off at line %1, column %2)</source>
        <translation>no es un archivo de ajustes de Kestro (su texto se corta en la línea %1, columna %2)</translation>
    </message>
</context>
<context>
    <name>NoFault</name>
    <message>
        <source>No fault seen in %1 and %2.</source>
        <translation>No se ha detectado ningún fallo en %1 y %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>%n pulsación</numerusform>
            <numerusform>%n pulsaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n encoder steps</source>
        <comment>%n encoder step</comment>
        <translation>
            <numerusform>%n paso de encoder</numerusform>
            <numerusform>%n pasos de encoder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>%1: no display to open the window on (kestroctl works without one)
</source>
        <translation>%1: no hay pantalla donde abrir la ventana (kestroctl funciona sin ella)
</translation>
    </message>
    <message>
        <source>%1: the window could not start. Qt said:
</source>
        <translation>%1: no se pudo abrir la ventana. Qt dijo:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Prueba «%1 --help».
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>The open board turns all 128 lamps on and off at every poll, to try a screen reader under load.</source>
        <translation>La placa abierta enciende y apaga los 128 indicadores en cada sondeo, para poner a prueba un lector de pantalla con carga.</translation>
    </message>
    <message>
        <source>%1 (demo: simulated boards)</source>
        <translation>%1 (demo: placas simuladas)</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opción desconocida %1.</translation>
    </message>
    <message>
        <source>Configures and tests Kestro USB button-box boards. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Configura y prueba las placas Kestro para button box USB. También acepta las opciones de Qt (-platform, -style …).</translation>
    </message>
    <message>
        <source>The Kestro Setup window on two simulated boards, without any hardware. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>La ventana de Kestro Setup con dos placas simuladas, sin ningún hardware. También acepta las opciones de Qt (-platform, -style …).</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>The board did not report all its settings; nothing was saved.</source>
        <translation>La placa no devolvió todos sus ajustes; no se ha guardado nada.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Ajustes guardados en %1.</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was saved.</source>
        <translation>%1 dejó de responder mientras el diálogo estaba abierto; no se ha guardado nada.</translation>
    </message>
</context>
<context>
    <name>Self diagnostic</name>
    <message>
        <source>Asks the board to check itself. The result, beside the button and on the status line, is Passed, or Failed on B and the number of the button input that failed (Failed on B17).</source>
        <translation>Pide a la placa que se compruebe a sí misma. El resultado, junto al botón y en la línea de estado, es Correcto, o Fallo en B y el número de la entrada de botón que falló (Fallo en B17).</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed on B%1</source>
        <translation>Fallo en B%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>How long the button pulse of one encoder step lasts. A game that reads the buttons 60 times a second can miss a pulse shorter than about 17 ms.</source>
        <translation>Cuánto dura el pulso de botón de cada paso del encoder. Un juego que lee los botones 60 veces por segundo puede perderse un pulso de menos de unos 17&#xa0;ms.</translation>
    </message>
    <message>
        <source>On: turning a rotary switch produces button pulses, for a game that takes one press per position. Off: for a game that reads where the switch stands. To see which you have, turn a switch with the button test running: a pulse lights the lamp of the position briefly; otherwise the lamp of the position the switch stands at stays lit.</source>
        <translation>Marcado: al girar un selector rotativo se envían pulsos de botón, para juegos que esperan una pulsación por posición. Desmarcado: para juegos que leen en qué posición está el selector. Para saber cuál es tu caso, gira un selector con la prueba de botones en marcha: un pulso enciende un momento el indicador de la posición; si no, el indicador de la posición en la que está el selector se queda encendido.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: Auto, or 2 to 33, on boards of version %1. Leave it at Auto unless the button test shows a switch&apos;s positions on other lamps than those you wired them to; then try the starting position that puts them there. To check, turn each switch through its positions with the button test running and watch which lamps light.</source>
        <translation>La posición inicial que la placa da a los selectores rotativos: Auto, o de 2 a 33, en placas de versión %1. Déjala en Auto salvo que la prueba de botones muestre las posiciones de un selector en indicadores distintos de los que cableaste; en ese caso, prueba la posición inicial que las lleve ahí. Para comprobarlo, gira cada selector por todas sus posiciones con la prueba de botones en marcha y mira qué indicadores se encienden.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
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
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Rotary switch produces button pulses</source>
        <translation>Selectores rotativos en modo pulsos</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Rotary switches starting position</source>
        <translation>Posición inicial de los selectores</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 o posterior</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Counting mode of rotary encoder %1; encoders 1 to 8 run down the left column, 9 to 16 down the right. Each step of the encoder pulses %2 one way and %3 the other; with Off it drives neither. Encoders differ in how many steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them differently: choose the mode in which one click makes one step. To check, turn the knob one click at a time and watch lamps %4 and %5, or the steps in the test report: if one click makes two steps, or none, try another mode.</source>
        <translation>Modo de conteo del encoder rotativo %1; los encoders del 1 al 8 están en la columna de la izquierda y del 9 al 16 en la de la derecha. Cada paso del encoder da un pulso en %2 en un sentido y en %3 en el otro; con «no», no acciona ninguno. Según el encoder, un clic del encoder da más o menos pasos, y 1:1, 1:2 y 1:4 los cuentan de forma distinta: elige el modo en el que un clic da un paso. Para comprobarlo, gira el encoder clic a clic mirando los indicadores %4 y %5, o los pasos en el informe de la prueba: si un clic da dos pasos, o ninguno, prueba otro modo.</translation>
    </message>
    <message>
        <source>Choose the mode in which one click of the knob makes one step.</source>
        <translation>Elige el modo en el que un clic da un paso.</translation>
    </message>
    <message>
        <source>How long the button pulse of one encoder step lasts.</source>
        <translation>Cuánto dura el pulso de botón de cada paso del encoder.</translation>
    </message>
    <message>
        <source>On: each position a rotary switch passes gives a button pulse; off: the button of its position stays held.</source>
        <translation>Marcado: cada posición por la que pasa un selector rotativo da un pulso de botón; desmarcado: el botón de su posición se queda pulsado.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: leave it at Auto unless the button test shows otherwise.</source>
        <translation>La posición inicial que la placa da a los selectores rotativos: déjala en Auto salvo que la prueba de botones muestre otra cosa.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 did not answer the self diagnostic.</source>
        <translation>%1 no respondió al autodiagnóstico.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 passed.</source>
        <translation>El autodiagnóstico de %1 fue correcto.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 failed on B%2.</source>
        <translation>El autodiagnóstico de %1 falló en B%2.</translation>
    </message>
    <message>
        <source>%1 could not be opened; %2 is open now.</source>
        <translation>No se pudo abrir %1; ahora está abierta %2.</translation>
    </message>
    <message>
        <source>%1 stopped answering; %2 is open now.</source>
        <translation>%1 dejó de responder; ahora está abierta %2.</translation>
    </message>
    <message>
        <source>%1 was unplugged; %2 is open now.</source>
        <translation>%1 se desconectó; ahora está abierta %2.</translation>
    </message>
    <message>
        <source>%1 is back: pick it in the serial list.</source>
        <translation>%1 ha vuelto: elígela en la lista de números de serie.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>el modo del encoder %1</translation>
    </message>
    <message>
        <source>pulse width</source>
        <translation>la duración del pulso</translation>
    </message>
    <message>
        <source>rotary switch button pulses</source>
        <translation>el modo pulsos de los selectores rotativos</translation>
    </message>
    <message>
        <source>rotary switches starting position</source>
        <translation>la posición inicial de los selectores rotativos</translation>
    </message>
    <message>
        <source>Encoder %1 set to %2.</source>
        <translation>Modo del encoder %1: %2.</translation>
    </message>
    <message>
        <source>Pulse width set to %1.</source>
        <translation>Duración del pulso ajustada a %1.</translation>
    </message>
    <message>
        <source>Rotary switch button pulses set to %1.</source>
        <translation>Modo pulsos de los selectores rotativos: %1.</translation>
    </message>
    <message>
        <source>Rotary switches starting position set to %1.</source>
        <translation>Posición inicial de los selectores rotativos ajustada a %1.</translation>
    </message>
    <message>
        <source>The board did not accept %1.</source>
        <translation>La placa no aceptó %1.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version unknown.</source>
        <translation>Placa abierta: %1, número de serie %2, versión desconocida.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version %3.</source>
        <translation>Placa abierta: %1, número de serie %2, versión %3.</translation>
    </message>
    <message>
        <source>The board does not answer its settings requests: unplug it and plug it in again.</source>
        <translation>La placa no responde a las peticiones de ajustes: desconéctala y vuelve a conectarla.</translation>
    </message>
    <message numerus="yes">
        <source>%n boards attached.</source>
        <comment>%n board attached.</comment>
        <translation>
            <numerusform>%n placa conectada.</numerusform>
            <numerusform>%n placas conectadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in.</source>
        <translation>No se encontró ninguna placa Kestro: conecta una.</translation>
    </message>
    <message>
        <source>A Kestro board is plugged in, but the system refused access to it.</source>
        <translation>Hay una placa Kestro conectada, pero el sistema deniega el acceso a ella.</translation>
    </message>
    <message>
        <source>Looking for a Kestro board…</source>
        <translation>Buscando una placa Kestro…</translation>
    </message>
    <message>
        <source>Board %1 stopped answering: looking for a board…</source>
        <translation>La placa %1 dejó de responder: buscando una placa…</translation>
    </message>
    <message>
        <source>Board %1 could not be opened: looking for a board…</source>
        <translation>No se pudo abrir la placa %1: buscando una placa…</translation>
    </message>
    <message>
        <source>The lamps show the test of %1, resumed.</source>
        <translation>Los indicadores muestran la prueba de %1, reanudada.</translation>
    </message>
    <message>
        <source>The lamps show a new test of %1.</source>
        <translation>Los indicadores muestran una prueba nueva de %1.</translation>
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
        <translation>durante un tiempo desconocido</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>pulsado</translation>
    </message>
    <message>
        <source>released</source>
        <translation>soltado</translation>
    </message>
    <message>
        <source>pressed %1</source>
        <translation>pulsado %1</translation>
    </message>
    <message>
        <source>released %1</source>
        <translation>soltado %1</translation>
    </message>
    <message>
        <source>B%1 %2</source>
        <translation>B%1 %2</translation>
    </message>
    <message>
        <source>%1 (against the turn)</source>
        <translation>%1 (en sentido contrario al giro)</translation>
    </message>
    <message>
        <source>%1 (shorter than a game&apos;s frame)</source>
        <translation>%1 (más corto que un fotograma de juego)</translation>
    </message>
    <message>
        <source>%1 (bounce)</source>
        <translation>%1 (rebote)</translation>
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
        <translation>%1: nada en este intervalo</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <comment>%1, and %n more</comment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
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
        <translation>no hay ninguna placa abierta</translation>
    </message>
    <message>
        <source>the open board takes no settings</source>
        <translation>la placa abierta no admite ajustes</translation>
    </message>
    <message>
        <source>needs a board of version %1</source>
        <translation>necesita una placa de versión %1</translation>
    </message>
</context>
<context>
    <name>kestro::GamesLine</name>
    <message>
        <source>The lamps of the buttons no game sees carry a hatched lower left corner.</source>
        <translation>Los indicadores de los botones que ningún juego ve tienen la esquina inferior izquierda rayada.</translation>
    </message>
    <message>
        <source>The lamps of the buttons whose presses reached no game carry a solid upper right corner.</source>
        <translation>Los indicadores de los botones cuyas pulsaciones no llegaron a ningún juego tienen la esquina superior derecha rellena.</translation>
    </message>
</context>
<context>
    <name>kestro::OpenBoardBadge</name>
    <message>
        <source>Open board: %1</source>
        <translation>Placa abierta: %1</translation>
    </message>
    <message>
        <source>The open board, %1: the settings, Save…, Load… and the self diagnostic act on it.</source>
        <translation>La placa abierta, %1: los ajustes, Guardar…, Cargar… y el autodiagnóstico actúan sobre ella.</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogram</name>
    <message>
        <source>Length of each press (ms, each bar half an octave)</source>
        <translation>Duración de cada pulsación (ms, cada barra media octava)</translation>
    </message>
    <message>
        <source>a press shorter than %1 ms is a bounce</source>
        <translation>una pulsación más corta que %1 ms es un rebote</translation>
    </message>
    <message>
        <source>a press within %1 ms of a release is a bounce</source>
        <translation>una pulsación a menos de %1 ms de una suelta es un rebote</translation>
    </message>
    <message>
        <source>one frame at 60 Hz: %1 ms</source>
        <translation>un fotograma a 60 Hz: %1 ms</translation>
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
        <translation>Duración de las pulsaciones de</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at 60 Hz.</source>
        <translation>
            <numerusform>%1: %n pulsación medida; %2 más cortas que %3 ms, %4 más cortas que un fotograma a 60 Hz.</numerusform>
            <numerusform>%1: %n pulsaciones medidas; %2 más cortas que %3 ms, %4 más cortas que un fotograma a 60 Hz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press lengths</source>
        <translation>Duración de las pulsaciones</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPages</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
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
        <translation>Informe de la prueba de botones</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Producto: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Número de serie: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Tested from %1 to %2</source>
        <translation>Probado del %1 al %2</translation>
    </message>
    <message>
        <source>The system tells nothing of what games see.</source>
        <translation>El sistema no dice nada de lo que ven los juegos.</translation>
    </message>
    <message>
        <source>What games see</source>
        <translation>Lo que ven los juegos</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Diagnósticos</translation>
    </message>
    <message numerus="yes">
        <source>The traces of %n more are left out: they show in the window.</source>
        <translation>
            <numerusform>Se omite %n traza más: la ventana la muestra.</numerusform>
            <numerusform>Se omiten %n trazas más: la ventana las muestra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Traza de %1</translation>
    </message>
    <message>
        <source>Press lengths of %1</source>
        <translation>Duración de las pulsaciones de %1</translation>
    </message>
    <message>
        <source>Not tried: %1.</source>
        <translation>No probados: %1.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoders</translation>
    </message>
    <message>
        <source>Button Test Report: %1</source>
        <translation>Informe de la prueba de botones: %1</translation>
    </message>
    <message>
        <source>Kestro board %1, %2</source>
        <translation>Placa Kestro %1, %2</translation>
    </message>
    <message>
        <source>The trace of %1 is above.</source>
        <translation>La traza de %1 está más arriba.</translation>
    </message>
</context>
<context>
    <name>kestro::ReportRender</name>
    <message>
        <source>kestro-setup: cannot read the test from %1: %2</source>
        <translation>kestro-setup: no se puede leer la prueba de %1: %2</translation>
    </message>
    <message>
        <source>kestro-setup: %1 holds no button test that this version can read</source>
        <translation>kestro-setup: %1 no contiene ninguna prueba de botones que esta versión pueda leer</translation>
    </message>
    <message>
        <source>kestro-setup: could not save %1: %2.</source>
        <translation>kestro-setup: no se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>kestro-setup: --render-report takes the test&apos;s file and the PDF&apos;s</source>
        <translation>kestro-setup: --render-report necesita el archivo de la prueba y el del PDF</translation>
    </message>
</context>
<context>
    <name>kestro::SettingsFileActions</name>
    <message>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Cargar ajustes</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings of %1 to the board %2?</source>
        <translation>
            <numerusform>¿Escribir %n ajuste de %1 en la placa %2?</numerusform>
            <numerusform>¿Escribir %n ajustes de %1 en la placa %2?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestro settings (*.json)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Ajustes de Kestro (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>kestro::TestReportDialog</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Informe de la prueba</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Tried</source>
        <translation>Probado</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <source>Bounces</source>
        <translation>Rebotes</translation>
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
        <translation>Botones</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Steps, first button</source>
        <translation>Pasos, primer botón</translation>
    </message>
    <message>
        <source>Steps, second button</source>
        <translation>Pasos, segundo botón</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Guardar CSV…</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoders</translation>
    </message>
    <message>
        <source>Save Test Report</source>
        <translation>Guardar el informe de la prueba</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing to test yet: no board is open. Plug in a Kestro board, then press its buttons and turn its encoders; what they do shows here.</source>
        <translation>Nada que probar todavía: no hay ninguna placa abierta. Conecta una placa Kestro, pulsa sus botones y gira sus encoders; lo que hagan aparecerá aquí.</translation>
    </message>
    <message>
        <source>Test Report: %1, %2</source>
        <translation>Informe de la prueba: %1, %2</translation>
    </message>
    <message>
        <source>Test Report: %1, version %2, %3</source>
        <translation>Informe de la prueba: %1, versión %2, %3</translation>
    </message>
    <message>
        <source>Board %1, tested since %2.</source>
        <translation>Placa %1, en prueba desde %2.</translation>
    </message>
    <message>
        <source>Board %1, version %2, tested since %3.</source>
        <translation>Placa %1, versión %2, en prueba desde %3.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Length unknown: %1.</source>
        <translation>Duración desconocida: %1.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Guardado en %1.</translation>
    </message>
    <message>
        <source>Shortest press (ms)</source>
        <translation>Pulsación más corta (ms)</translation>
    </message>
    <message>
        <source>Longest press (ms)</source>
        <translation>Pulsación más larga (ms)</translation>
    </message>
    <message>
        <source>Steps against the turn</source>
        <translation>Pasos contra el giro</translation>
    </message>
    <message>
        <source>Encoder %1 drives B%2: its pulses are steps, which are not judged as bounces.</source>
        <translation>El encoder %1 controla B%2: sus pulsos son pasos y no cuentan como rebotes.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>encoder %1</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Traza: %1</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Diagnósticos</translation>
    </message>
</context>
<context>
    <name>kestro::TraceDialog</name>
    <message>
        <source>The wheel or + and − zoom; Shift with the wheel, the arrow keys or dragging move along; Home shows all that is kept, End the latest.</source>
        <translation>La rueda o + y − amplían; Mayús con la rueda, las flechas o arrastrar desplazan; Inicio muestra todo lo guardado, Fin lo último.</translation>
    </message>
    <message>
        <source>encoder %1 (B%2 and B%3)</source>
        <translation>encoder %1 (B%2 y B%3)</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Traza de %1</translation>
    </message>
    <message>
        <source>Each pulse of B%1 is a step one way, each of B%2 a step the other way; a step against the turn is ringed. A bracket shows one frame of a game at 60 frames a second beside a pulse shorter than it.</source>
        <translation>Cada pulso de B%1 es un paso en un sentido, cada uno de B%2 un paso en el otro; un paso en sentido contrario al giro va en un círculo. Un corchete muestra un fotograma de un juego a 60 fotogramas por segundo junto a un pulso más corto.</translation>
    </message>
    <message>
        <source>High while pressed, low while released, each change at the time its report came. Shaded: a bounce, a press within %1 ms of the release before it or one shorter than %2 ms.</source>
        <translation>Arriba mientras está pulsado, abajo mientras está soltado, cada cambio a la hora de su informe. Sombreado: un rebote, una pulsación a menos de %1 ms de la suelta anterior o una más corta que %2 ms.</translation>
    </message>
    <message>
        <source>Showing %1 to %2 ms. %3</source>
        <translation>Se muestra de %1 a %2&#xa0;ms. %3</translation>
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
        <translation>pulsado</translation>
    </message>
    <message>
        <source>released</source>
        <translation>soltado</translation>
    </message>
    <message>
        <source>released %1, under %2: a bounce</source>
        <translation>soltado %1, menos de %2: un rebote</translation>
    </message>
    <message>
        <source>pressed %1, under %2: a bounce</source>
        <translation>pulsado %1, menos de %2: un rebote</translation>
    </message>
    <message>
        <source>pulse %1; one frame at 60 Hz: %2</source>
        <translation>pulso %1; un fotograma a 60 Hz: %2</translation>
    </message>
    <message>
        <source>against the turn</source>
        <translation>en sentido contrario al giro</translation>
    </message>
</context>
<context>
    <name>kestro::frmMain</name>
    <message>
        <source>Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.</source>
        <translation>Encoder %1. Los encoders del 1 al 8 están en la columna de la izquierda y del 9 al 16 en la de la derecha.</translation>
    </message>
    <message>
        <source>A ring inside a lamp: its button was pressed since the test began. A zigzag: it bounced. Rest the pointer on a lamp for its figures; Test Report… gives the verdicts.</source>
        <translation>Un anillo dentro de un indicador: su botón se ha pulsado desde que empezó la prueba. Un zigzag: ha rebotado. Deja el puntero sobre un indicador para ver sus cifras; «Ver informe…» da los diagnósticos.</translation>
    </message>
    <message>
        <source>Test Report…</source>
        <translation>Ver informe…</translation>
    </message>
    <message>
        <source>Reset Test</source>
        <translation>Reiniciar prueba</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Informe de la prueba</translation>
    </message>
    <message>
        <source>Last pressed: none yet</source>
        <translation>Última pulsación: ninguna aún</translation>
    </message>
    <message numerus="yes">
        <source>Last pressed: %1 and %n more</source>
        <translation>
            <numerusform>Última pulsación: %1 y %n más</numerusform>
            <numerusform>Última pulsación: %1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Last pressed: %1</source>
        <translation>Última pulsación: %1</translation>
    </message>
    <message>
        <source>Serial number of the open board</source>
        <translation>Número de serie de la placa abierta</translation>
    </message>
    <message>
        <source>Self diagnostic</source>
        <translation>Autodiagnóstico</translation>
    </message>
    <message>
        <source>Saves the open board&apos;s settings to a file, as kestroctl backup does.</source>
        <translation>Guarda los ajustes de la placa abierta en un archivo, como kestroctl backup.</translation>
    </message>
    <message>
        <source>Writes the settings of a file to the open board: it shows what would change and asks first.</source>
        <translation>Escribe los ajustes de un archivo en la placa abierta: antes muestra lo que cambiaría y pide confirmación.</translation>
    </message>
    <message>
        <source>Button lamps</source>
        <translation>Indicadores de los botones</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Datos de la placa</translation>
    </message>
    <message>
        <source>Rotary encoders</source>
        <translation>Encoders rotativos</translation>
    </message>
    <message>
        <source>Windows buttons</source>
        <extracomment>The board&apos;s buttons as Windows numbers them for games; not the Windows key of a keyboard.</extracomment>
        <translation>Botones según Windows</translation>
    </message>
    <message>
        <source>Encoder %1 mode, buttons %2</source>
        <translation>Modo del encoder %1, botones %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Not available: %1.</source>
        <translation>No disponible: %1.</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Self &amp;Diagnostic</source>
        <translation>Auto&amp;diagnóstico</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Cargar…</translation>
    </message>
    <message>
        <source>Self diagnostic: %1</source>
        <translation>Autodiagnóstico: %1</translation>
    </message>
    <message>
        <source>Joystick buttons</source>
        <extracomment>The board&apos;s buttons as the system numbers them for games.</extracomment>
        <translation>Botones del joystick</translation>
    </message>
    <message>
        <source>Asks the board to check itself.</source>
        <translation>Pide a la placa que se compruebe a sí misma.</translation>
    </message>
    <message>
        <source>Show the Trace of Encoder %1 (B%2)…</source>
        <translation>Mostrar la traza del encoder %1 (B%2)…</translation>
    </message>
    <message>
        <source>Show the Trace of B%1…</source>
        <translation>Mostrar la traza de B%1…</translation>
    </message>
</context>
</TS>
