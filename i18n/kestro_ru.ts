<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <source>close any other program that uses it, then unplug and replug the board</source>
        <translation>закройте другие программы, которые её используют, затем отключите и снова подключите плату</translation>
    </message>
    <message>
        <source>the udev rule is installed: unplug and replug the board</source>
        <translation>правило udev установлено: отключите и снова подключите плату</translation>
    </message>
    <message>
        <source>install the udev rule %1, then unplug and replug the board</source>
        <translation>установите правило udev %1, затем отключите и снова подключите плату</translation>
    </message>
    <message>
        <source>Access to the Kestro board at %1 was refused: %2.</source>
        <translation>Нет доступа к плате Kestro (%1): %2.</translation>
    </message>
    <message>
        <source>To install it, run: %1</source>
        <translation>Чтобы установить его, выполните: %1</translation>
    </message>
</context>
<context>
    <name>Board help</name>
    <message>
        <source>No Kestro board found: plug one in. Device Manager shows a Kestro board with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware IDs; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Плата Kestro не найдена: подключите её. В диспетчере устройств у платы Kestro среди ИД оборудования есть VID_%1 и PID_%2–PID_%3 или PID_%4–PID_%5; если такой платы нет, попробуйте другой кабель или порт. Чтобы осмотреться без платы, запустите kestro-demo.</translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in. lsusb shows a Kestro board as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Плата Kestro не найдена: подключите её. lsusb показывает плату Kestro как ID от %1:%2 до %1:%3 или от %1:%4 до %1:%5; если такой нет, попробуйте другой кабель или порт. Чтобы осмотреться без платы, запустите kestro-demo.</translation>
    </message>
</context>
<context>
    <name>ButtonTest</name>
    <message>
        <source>held when the test began</source>
        <translation>удерживалась в начале теста</translation>
    </message>
    <message>
        <source>reports were lost</source>
        <translation>потеряны отчёты</translation>
    </message>
    <message>
        <source>the board was unplugged</source>
        <translation>плата была отключена</translation>
    </message>
    <message>
        <source>still held</source>
        <translation>всё ещё удерживается</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 buttons tried</source>
        <comment>%n of %1 buttons tried</comment>
        <translation>
            <numerusform>Проверена %n кнопка из %1</numerusform>
            <numerusform>Проверены %n кнопки из %1</numerusform>
            <numerusform>Проверено %n кнопок из %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports lost</source>
        <comment>about %n report lost</comment>
        <translation>
            <numerusform>потеряно около %n отчёта</numerusform>
            <numerusform>потеряно около %n отчётов</numerusform>
            <numerusform>потеряно около %n отчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n reports lost</source>
        <comment>at least %n report lost</comment>
        <translation>
            <numerusform>потеряно не менее %n отчёта</numerusform>
            <numerusform>потеряно не менее %n отчётов</numerusform>
            <numerusform>потеряно не менее %n отчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports lost</source>
        <comment>%n report lost</comment>
        <translation>
            <numerusform>потерян %n отчёт</numerusform>
            <numerusform>потеряно %n отчёта</numerusform>
            <numerusform>потеряно %n отчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n lost</source>
        <comment>about %n lost</comment>
        <translation>
            <numerusform>потеряно около %n</numerusform>
            <numerusform>потеряно около %n</numerusform>
            <numerusform>потеряно около %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n lost</source>
        <comment>at least %n lost</comment>
        <translation>
            <numerusform>потеряно не менее %n</numerusform>
            <numerusform>потеряно не менее %n</numerusform>
            <numerusform>потеряно не менее %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>%n lost</comment>
        <translation>
            <numerusform>потерян %n</numerusform>
            <numerusform>потеряно %n</numerusform>
            <numerusform>потеряно %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, reports may have been lost</source>
        <translation>%1, отчёты могли потеряться</translation>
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
            <numerusform>%n нажатие</numerusform>
            <numerusform>%n нажатия</numerusform>
            <numerusform>%n нажатий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bounces</source>
        <comment>%n bounce</comment>
        <translation>
            <numerusform>%n дребезг</numerusform>
            <numerusform>%n дребезга</numerusform>
            <numerusform>%n дребезгов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <comment>%n report</comment>
        <translation>
            <numerusform>%n отчёт</numerusform>
            <numerusform>%n отчёта</numerusform>
            <numerusform>%n отчётов</numerusform>
        </translation>
    </message>
    <message>
        <source>A short between their wires, or a matrix ghost?</source>
        <translation>Замыкание между их проводами или фантомное нажатие в матрице?</translation>
    </message>
    <message>
        <source>B%1 and B%2 were never pressed alone: always together. %3</source>
        <translation>B%1 и B%2 ни разу не нажимались по отдельности: всегда вместе. %3</translation>
    </message>
    <message>
        <source>B%1 was never pressed alone: always with %2. %3</source>
        <translation>B%1 ни разу не нажималась отдельно: всегда вместе с %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Encoder %1: %2 of %n steps against the turn. A worn or bouncing contact, or the wrong mode?</source>
        <comment>Encoder %1: %2 of %n step against the turn. A worn or bouncing contact, or the wrong mode?</comment>
        <translation>
            <numerusform>Энкодер %1: %2 из %n шага в обратную сторону. Изношенный или дребезжащий контакт или не тот режим?</numerusform>
            <numerusform>Энкодер %1: %2 из %n шагов в обратную сторону. Изношенный или дребезжащий контакт или не тот режим?</numerusform>
            <numerusform>Энкодер %1: %2 из %n шагов в обратную сторону. Изношенный или дребезжащий контакт или не тот режим?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoders %1 pulse for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss their steps. A pulse width of %4 ms would do.</source>
        <comment>Encoder %1 pulses for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss its steps. A pulse width of %4 ms would do.</comment>
        <translation>
            <numerusform>Энкодер %1 выдаёт импульсы длиной всего %2&#xa0;мс — меньше одного кадра игры при 60 кадрах в секунду (%3&#xa0;мс): игра может пропускать его шаги. Хватит длительности импульса %4&#xa0;мс.</numerusform>
            <numerusform>Энкодеры %1 выдают импульсы длиной всего %2&#xa0;мс — меньше одного кадра игры при 60 кадрах в секунду (%3&#xa0;мс): игра может пропускать их шаги. Хватит длительности импульса %4&#xa0;мс.</numerusform>
            <numerusform>Энкодеры %1 выдают импульсы длиной всего %2&#xa0;мс — меньше одного кадра игры при 60 кадрах в секунду (%3&#xa0;мс): игра может пропускать их шаги. Хватит длительности импульса %4&#xa0;мс.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</source>
        <comment>One button bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</comment>
        <translation>
            <numerusform>Дребезг у %n кнопки: %1. Дребезг — это нажатие в течение %2&#xa0;мс после отпускания той же кнопки или нажатие короче %3&#xa0;мс. Изношенный или грязный контакт?</numerusform>
            <numerusform>Дребезг у %n кнопок: %1. Дребезг — это нажатие в течение %2&#xa0;мс после отпускания той же кнопки или нажатие короче %3&#xa0;мс. Изношенные или грязные контакты?</numerusform>
            <numerusform>Дребезг у %n кнопок: %1. Дребезг — это нажатие в течение %2&#xa0;мс после отпускания той же кнопки или нажатие короче %3&#xa0;мс. Изношенные или грязные контакты?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to judge yet: no button was pressed and no encoder turned.</source>
        <translation>Пока нечего оценивать: ни одна кнопка не нажата и ни один энкодер не повёрнут.</translation>
    </message>
    <message>
        <source>reports may have been lost</source>
        <translation>отчёты могли потеряться</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>it is a symbolic link; give the name of the file it points to instead</source>
        <translation>это символическая ссылка; укажите вместо неё имя файла, на который она указывает</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is read-only; make it writable first, or save under another name</source>
        <translation>он только для чтения; сначала разрешите запись или сохраните под другим именем</translation>
    </message>
    <message>
        <source>%1; the file may be cut short, and the whole new one is kept as %2 in the same folder</source>
        <translation>%1; файл мог обрезаться, а новый целиком сохранён как %2 в той же папке</translation>
    </message>
    <message>
        <source>%1; the new file is kept as %2 and the old one as %3, in the same folder</source>
        <translation>%1; новый файл сохранён как %2, а старый — как %3, в той же папке</translation>
    </message>
    <message>
        <source>%1; the old file is gone, and the new one is kept as %2 in the same folder</source>
        <translation>%1; старого файла больше нет, а новый сохранён как %2 в той же папке</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the system gave no reason</source>
        <translation>система не сообщила причину</translation>
    </message>
</context>
<context>
    <name>GameSight</name>
    <message numerus="yes">
        <source>Games see all %n buttons.</source>
        <comment>Games see all %n buttons.</comment>
        <translation>
            <numerusform>Игры видят все кнопки (%n).</numerusform>
            <numerusform>Игры видят все %n кнопки.</numerusform>
            <numerusform>Игры видят все %n кнопок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games see none of the board&apos;s %n buttons.</source>
        <comment>Games see none of the board&apos;s %n buttons.</comment>
        <translation>
            <numerusform>Игры не видят ни одной из %n кнопки платы.</numerusform>
            <numerusform>Игры не видят ни одной из %n кнопок платы.</numerusform>
            <numerusform>Игры не видят ни одной из %n кнопок платы.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games see buttons 1–%1 of %2 (the Linux joystick interface stops at %1).</source>
        <translation>Игры видят кнопки 1–%1 из %2 (интерфейс джойстика в Linux заканчивается на %1).</translation>
    </message>
    <message numerus="yes">
        <source>Games see %1 of the board&apos;s %n buttons: %2.</source>
        <comment>Games see %1 of the board&apos;s %n buttons: %2.</comment>
        <translation>
            <numerusform>Игры видят %1 из %n кнопки платы: %2.</numerusform>
            <numerusform>Игры видят %1 из %n кнопок платы: %2.</numerusform>
            <numerusform>Игры видят %1 из %n кнопок платы: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game sees this board: the system made no joystick of it.</source>
        <translation>Ни одна игра не видит эту плату: система не сделала из неё джойстик.</translation>
    </message>
    <message>
        <source>Games read buttons from an input device that the kernel makes of a joystick or gamepad, and it made none of this board. Only programs that read the board&apos;s HID node, as this one does, see its buttons.</source>
        <translation>Игры читают кнопки с устройства ввода, которое ядро создаёт для джойстика или геймпада, а для этой платы оно такого не создало. Её кнопки видят только программы, которые, как эта, читают HID-узел платы.</translation>
    </message>
    <message>
        <source>Buttons %1 have no key code in the board&apos;s input device, so no program that reads joysticks (games, SDL, evdev, joydev) sees them; only programs that read the board&apos;s HID node do, as this one does.</source>
        <translation>У кнопок %1 нет кода клавиши в устройстве ввода платы, поэтому их не видит ни одна программа, читающая джойстики (игры, SDL, evdev, joydev); их видят только программы, которые, как эта, читают HID-узел платы.</translation>
    </message>
    <message>
        <source>Every button has a key code in the board&apos;s input device.</source>
        <translation>У каждой кнопки есть код клавиши в устройстве ввода платы.</translation>
    </message>
    <message>
        <source>Games read them through %1, which you may read.</source>
        <translation>Игры читают их через %1, который доступен вам для чтения.</translation>
    </message>
    <message>
        <source>Games you run cannot read %1, the node that carries the buttons.</source>
        <translation>Запускаемые вами игры не могут читать %1 — узел, через который идут кнопки.</translation>
    </message>
    <message>
        <source>The system lets only some users read %1: start the game from the desktop you are logged in at, or have the administrator give you the node&apos;s group.</source>
        <translation>Система разрешает читать %1 только некоторым пользователям: запустите игру с рабочего стола, на котором вы вошли в систему, или попросите администратора добавить вас в группу этого узла.</translation>
    </message>
    <message>
        <source>DirectInput games see buttons 1–128, the Game Controllers panel shows only 1–32, and XInput games see none.</source>
        <translation>Игры на DirectInput видят кнопки 1–128, панель «Игровые устройства» показывает только 1–32, а игры на XInput не видят ни одной.</translation>
    </message>
    <message>
        <source>Windows hands a joystick&apos;s first 128 buttons to games through DirectInput. Its Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and up look dead there while games see them. XInput is for gamepads of the Xbox kind only.</source>
        <translation>Windows передаёт играм первые 128 кнопок джойстика через DirectInput. Его панель «Игровые устройства» (joy.cpl) показывает только первые 32, поэтому кнопки с 33-й там выглядят мёртвыми, хотя игры их видят. XInput — только для геймпадов вроде Xbox.</translation>
    </message>
    <message>
        <source>Windows names this board “%1”, the name it kept from the first board it saw with these IDs.</source>
        <translation>Windows называет эту плату «%1» — это имя он запомнил от первой платы с такими ID.</translation>
    </message>
    <message>
        <source>To have it shown by its own name again, delete the key %1 (in regedit, or with reg delete &quot;%1&quot; /f) and plug the board in again.</source>
        <translation>Чтобы плата снова показывалась под своим именем, удалите раздел реестра %1 (в regedit или командой reg delete &quot;%1&quot; /f) и снова подключите плату.</translation>
    </message>
</context>
<context>
    <name>GamesReceived</name>
    <message numerus="yes">
        <source>Games received all %n buttons pressed.</source>
        <comment>Games received the %n button pressed.</comment>
        <translation>
            <numerusform>Игры получили нажатия %n кнопки.</numerusform>
            <numerusform>Игры получили нажатия всех %n кнопок.</numerusform>
            <numerusform>Игры получили нажатия всех %n кнопок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reach them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Игры получили нажатия %1 из %n кнопки: %2 до них не доходит.</numerusform>
            <numerusform>Игры получили нажатия %1 из %n кнопок: %2 до них не доходят.</numerusform>
            <numerusform>Игры получили нажатия %1 из %n кнопок: %2 до них не доходят.</numerusform>
        </translation>
    </message>
    <message>
        <source>Which presses reach games is measured only where you may read %1. Logged-in users normally may read joysticks: run this program from the desktop you are logged in at.</source>
        <translation>Какие нажатия доходят до игр, измеряется, только если вы можете читать %1. Вошедшие в систему пользователи обычно могут читать джойстики: запустите программу с рабочего стола, на котором вы вошли в систему.</translation>
    </message>
    <message>
        <source>Games do not receive this board&apos;s presses while another program holds it.</source>
        <translation>Игры не получают нажатия этой платы, пока её удерживает другая программа.</translation>
    </message>
    <message>
        <source>Another program took the board&apos;s input device for itself (EVIOCGRAB), so its presses reach that program alone. Close it (a key mapper, a remote desktop, a controller tool) and games receive them again.</source>
        <translation>Другая программа захватила устройство ввода платы (EVIOCGRAB), и её нажатия получает только эта программа. Закройте её (переназначатель клавиш, удалённый рабочий стол, утилиту для контроллеров), и игры снова будут их получать.</translation>
    </message>
    <message>
        <source>Windows lists no game controller for this board: games do not see it.</source>
        <translation>Windows не числит за этой платой ни одного игрового устройства: игры её не видят.</translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reaches them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Игры получили нажатия %1 из %n кнопки: %2 до них не доходит.</numerusform>
            <numerusform>Игры получили нажатия %1 из %n кнопок: %2 до них не доходит.</numerusform>
            <numerusform>Игры получили нажатия %1 из %n кнопок: %2 до них не доходит.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The button test&lt;/b&gt; only listens: it writes nothing to the board. Press every switch and turn every encoder. A ring inside a lamp marks a button pressed since the test began, a zigzag at its foot one that bounced; the legend under the lamps says so, and the pointer resting on a lamp shows its figures. “Last pressed” names the latest. Test Report… names the board and gives the verdicts: buttons never pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too short for a game with the pulse width that would do, bounces, or no fault with the figures behind it. A button held when the test begins or is reset counts as pressed once, its length unknown. Reset Test starts again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Тест кнопок&lt;/b&gt; только слушает: он ничего не записывает в плату. Нажмите каждую кнопку и покрутите каждый энкодер. Кольцо в индикаторе отмечает кнопку, нажатую с начала теста, зигзаг внизу — кнопку с дребезгом; это поясняет легенда под индикаторами, а указатель, наведённый на индикатор, показывает его данные. «Последнее нажатие» показывает последнюю нажатую кнопку. «Отчёт о тесте…» называет плату и даёт заключения: кнопки, ни разу не нажатые отдельно (замыкание или фантомное нажатие в матрице), шаги энкодера в обратную сторону, импульсы, слишком короткие для игры, с подходящей длительностью импульса, дребезг или отсутствие неисправностей с данными, на которых это основано. Кнопка, удерживаемая в начале теста или при его сбросе, считается нажатой один раз, длительность неизвестна. «Сбросить тест» начинает заново.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (the same work from a command prompt)</source>
        <translation>%1 (то же самое из командной строки)</translation>
    </message>
    <message>
        <source>%1, and %2 for the same work from a terminal</source>
        <translation>%1, а также %2 — то же самое из терминала</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configures and tests Kestro USB button-box boards: it lists the boards attached by serial number, shows the 128 buttons of the open board live, writes each setting change to the board at once and runs the board&apos;s self diagnostic.&lt;/p&gt;%6&lt;p&gt;Keys: Ctrl+S Save…, Ctrl+O Load…, Ctrl+Q quit, F1 this help.&lt;/p&gt;&lt;p&gt;Manual: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>The manual pages and the README are in English. Keys as the keyboard labels them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Настраивает и тестирует платы Kestro для USB-баттонбоксов: показывает подключённые платы по серийным номерам, в реальном времени отображает 128 кнопок открытой платы, сразу записывает в плату каждое изменение настроек и запускает самодиагностику платы.&lt;/p&gt;%6&lt;p&gt;Клавиши: Ctrl+S «Сохранить…», Ctrl+O «Загрузить…», Ctrl+Q выход, F1 эта справка.&lt;/p&gt;&lt;p&gt;Руководство (на английском): %2&lt;br&gt;README (на английском): %3&lt;/p&gt;&lt;p&gt;Лицензия: %4&lt;br&gt;Сайт: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>README.md at the top of the source tree</source>
        <translation>README.md в корне дерева исходников</translation>
    </message>
    <message>
        <source>About Kestro Setup</source>
        <translation>О программе Kestro Setup</translation>
    </message>
</context>
<context>
    <name>LampFigures</name>
    <message>
        <source>B%1: not pressed since the test began.</source>
        <translation>B%1: не нажималась с начала теста.</translation>
    </message>
    <message numerus="yes">
        <source>Presses: %n</source>
        <translation>
            <numerusform>Нажатия: %n</numerusform>
            <numerusform>Нажатия: %n</numerusform>
            <numerusform>Нажатия: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Length: %1 ms</source>
        <translation>Длительность: %1&#xa0;мс</translation>
    </message>
    <message>
        <source>Lengths: %1 to %2 ms</source>
        <translation>Длительность: от %1 до %2&#xa0;мс</translation>
    </message>
    <message>
        <source>Length unknown: %1</source>
        <translation>Длительность неизвестна: %1</translation>
    </message>
    <message>
        <source>Steps of encoder %1, not presses</source>
        <translation>Шаги энкодера %1, а не нажатия</translation>
    </message>
    <message numerus="yes">
        <source>Bounces: %n</source>
        <translation>
            <numerusform>Дребезг: %n</numerusform>
            <numerusform>Дребезг: %n</numerusform>
            <numerusform>Дребезг: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pressed alone: always with %1</source>
        <translation>Ни разу не нажата отдельно: всегда вместе с %1</translation>
    </message>
</context>
<context>
    <name>LampGrid</name>
    <message>
        <source>%1, no game sees it</source>
        <translation>%1, ни одна игра её не видит</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>tried, bounced</source>
        <translation>проверена, дребезг</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>проверена</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>не проверена</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>строка %1, столбец %2, %3</translation>
    </message>
    <message>
        <source>pressed, %1</source>
        <translation>нажата, %1</translation>
    </message>
    <message>
        <source>released</source>
        <translation>отпущена</translation>
    </message>
    <message>
        <source>released and pressed again</source>
        <translation>отпущена и снова нажата</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>нажата</translation>
    </message>
    <message numerus="yes">
        <source>pressed %n times, held</source>
        <translation>
            <numerusform>нажата %n раз, удерживается</numerusform>
            <numerusform>нажата %n раза, удерживается</numerusform>
            <numerusform>нажата %n раз, удерживается</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pressed and released %n times</source>
        <translation>
            <numerusform>нажата и отпущена %n раз</numerusform>
            <numerusform>нажата и отпущена %n раза</numerusform>
            <numerusform>нажата и отпущена %n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>pressed and released</source>
        <translation>нажата и отпущена</translation>
    </message>
    <message>
        <source>pressed and released, %1 ms</source>
        <translation>нажата и отпущена, %1 мс</translation>
    </message>
    <message>
        <source>%1, its presses reached no game</source>
        <translation>%1, её нажатия не дошли ни до одной игры</translation>
    </message>
</context>
<context>
    <name>LampLegend</name>
    <message>
        <source>held now</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>A red lamp: its button is held now.</source>
        <translation>Красный индикатор: его кнопка сейчас нажата.</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>проверена</translation>
    </message>
    <message>
        <source>A ring inside the lamp&apos;s edge: its button was pressed since the test began.</source>
        <translation>Кольцо по краю индикатора: его кнопка нажималась с начала теста.</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>дребезг</translation>
    </message>
    <message>
        <source>A zigzag along the lamp&apos;s foot: its contact bounced.</source>
        <translation>Зигзаг внизу индикатора: у его контакта был дребезг.</translation>
    </message>
    <message>
        <source>What the lamps show</source>
        <translation>Что показывают индикаторы</translation>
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
        <translation>%1 и %2</translation>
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
        <translation>Файл %1 сохранён с платы %2.</translation>
    </message>
    <message>
        <source>%1 was made from %2, version %3.</source>
        <translation>Файл %1 сохранён с платы %2 версии %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; nothing was written.</source>
        <translation>Не удалось прочитать %1: %2; ничего не записано.</translation>
    </message>
    <message>
        <source>%1 was not loaded: %2; nothing was written.</source>
        <translation>Файл %1 не загружен: %2; ничего не записано.</translation>
    </message>
    <message>
        <source>it is not a Kestro settings file</source>
        <translation>это не файл настроек Kestro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Kestro Setup</source>
        <translation>он создан более новой версией Kestro Setup</translation>
    </message>
    <message>
        <source>it holds a setting this version of Kestro Setup does not know: %1</source>
        <translation>в нём есть настройка, неизвестная этой версии Kestro Setup: %1</translation>
    </message>
    <message>
        <source>it gives a setting a value this version of Kestro Setup does not know: %1</source>
        <translation>в нём у настройки значение, неизвестное этой версии Kestro Setup: %1</translation>
    </message>
    <message>
        <source>it gives %1 a value this version of Kestro Setup does not know: %2</source>
        <translation>в нём у настройки «%1» значение, неизвестное этой версии Kestro Setup: %2</translation>
    </message>
    <message>
        <source>the board did not accept %1</source>
        <translation>плата не приняла настройки: %1</translation>
    </message>
    <message>
        <source>the board does not hold %1 as the file has it</source>
        <translation>в плате значения не такие, как в файле: %1</translation>
    </message>
    <message>
        <source>the board did not report %1 afterwards</source>
        <translation>плата потом не сообщила значения: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>After loading %1, %2.</source>
        <translation>После загрузки %1: %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>нет значения</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has an unknown one)</source>
        <translation>%1 (нужна версия %2; версия платы неизвестна)</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has %3)</source>
        <translation>%1 (нужна версия %2; у платы %3)</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was written.</source>
        <translation>Плата %1 перестала отвечать, пока был открыт диалог; ничего не записано.</translation>
    </message>
    <message>
        <source>The board did not report its settings; nothing was written.</source>
        <translation>Плата не сообщила свои настройки; ничего не записано.</translation>
    </message>
    <message>
        <source>Nothing was written: this board does not admit %1 from %2.</source>
        <translation>Ничего не записано: эта плата не принимает из %2 такие настройки: %1.</translation>
    </message>
    <message>
        <source>The board already holds every setting of %1.</source>
        <translation>В плате уже все настройки из %1.</translation>
    </message>
    <message>
        <source>Nothing was written from %1.</source>
        <translation>Из %1 ничего не записано.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 written and read back.</source>
        <comment>%n setting of %1 written and read back.</comment>
        <translation>
            <numerusform>Записана и считана обратно %n настройка из %1.</numerusform>
            <numerusform>Записаны и считаны обратно %n настройки из %1.</numerusform>
            <numerusform>Записано и считано обратно %n настроек из %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a Kestro settings file (its text breaks off at line %1, column %2)</source>
        <translation>это не файл настроек Kestro (его текст обрывается в строке %1, столбце %2)</translation>
    </message>
</context>
<context>
    <name>NoFault</name>
    <message>
        <source>No fault seen in %1 and %2.</source>
        <translation>Неисправностей не найдено; проверено %1 и %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>%n нажатие</numerusform>
            <numerusform>%n нажатия</numerusform>
            <numerusform>%n нажатий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n encoder steps</source>
        <comment>%n encoder step</comment>
        <translation>
            <numerusform>%n шаг энкодера</numerusform>
            <numerusform>%n шага энкодера</numerusform>
            <numerusform>%n шагов энкодера</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>%1: no display to open the window on (kestroctl works without one)
</source>
        <translation>%1: нет дисплея, на котором можно открыть окно (kestroctl работает и без него)
</translation>
    </message>
    <message>
        <source>%1: the window could not start. Qt said:
</source>
        <translation>%1: не удалось открыть окно. Qt сообщил:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Попробуйте «%1 --help».
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>The open board turns all 128 lamps on and off at every poll, to try a screen reader under load.</source>
        <translation>Открытая плата включает и выключает все 128 индикаторов при каждом опросе, чтобы проверить экранный диктор под нагрузкой.</translation>
    </message>
    <message>
        <source>%1 (demo: simulated boards)</source>
        <translation>%1 (демо: имитируемые платы)</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Неизвестный параметр %1.</translation>
    </message>
    <message>
        <source>Configures and tests Kestro USB button-box boards. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Настраивает и тестирует платы Kestro для USB-баттонбоксов. Принимает также параметры Qt (-platform, -style …).</translation>
    </message>
    <message>
        <source>The Kestro Setup window on two simulated boards, without any hardware. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Окно Kestro Setup с двумя имитируемыми платами, без всякого оборудования. Принимает также параметры Qt (-platform, -style …).</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>The board did not report all its settings; nothing was saved.</source>
        <translation>Плата сообщила не все настройки; ничего не сохранено.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Настройки сохранены в %1.</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was saved.</source>
        <translation>Плата %1 перестала отвечать, пока был открыт диалог; ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>Self diagnostic</name>
    <message>
        <source>Asks the board to check itself. The result, beside the button and on the status line, is Passed, or Failed on B and the number of the button input that failed (Failed on B17).</source>
        <translation>Просит плату проверить саму себя. Результат — рядом с кнопкой и в строке состояния: «Пройдена» или «Ошибка на B» с номером входа кнопки, на котором произошёл сбой («Ошибка на B17»).</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдена</translation>
    </message>
    <message>
        <source>Failed on B%1</source>
        <translation>Ошибка на B%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>How long the button pulse of one encoder step lasts. A game that reads the buttons 60 times a second can miss a pulse shorter than about 17 ms.</source>
        <translation>Сколько длится импульс кнопки на один шаг энкодера. Игра, которая опрашивает кнопки 60 раз в секунду, может пропустить импульс короче примерно 17&#xa0;мс.</translation>
    </message>
    <message>
        <source>On: turning a rotary switch produces button pulses, for a game that takes one press per position. Off: for a game that reads where the switch stands. To see which you have, turn a switch with the button test running: a pulse lights the lamp of the position briefly; otherwise the lamp of the position the switch stands at stays lit.</source>
        <translation>Включено: поворот галетного переключателя даёт импульсы кнопок — для игры, которая ждёт одно нажатие на позицию. Выключено: для игры, которая читает, в какой позиции стоит переключатель. Чтобы понять, что нужно вам, поверните переключатель при запущенном тесте кнопок: импульс ненадолго зажигает индикатор позиции; иначе индикатор позиции, в которой стоит переключатель, горит постоянно.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: Auto, or 2 to 33, on boards of version %1. Leave it at Auto unless the button test shows a switch&apos;s positions on other lamps than those you wired them to; then try the starting position that puts them there. To check, turn each switch through its positions with the button test running and watch which lamps light.</source>
        <translation>Позиция, с которой плата начинает отсчёт галетных переключателей: «Авто» или от 2 до 33, на платах версии %1. Оставьте «Авто», если только тест кнопок не показывает позиции переключателя на других индикаторах, чем те, к которым вы их подключили; тогда подберите начальную позицию, которая поставит их на место. Чтобы проверить, проверните каждый переключатель по всем позициям при запущенном тесте кнопок и смотрите, какие индикаторы загораются.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>Энкодер %1</translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>Rotary switch produces button pulses</source>
        <translation>Галетник выдаёт импульсы кнопок</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>Rotary switches starting position</source>
        <translation>Начальная позиция галетников</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 или новее</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;мс</translation>
    </message>
    <message>
        <source>Counting mode of rotary encoder %1; encoders 1 to 8 run down the left column, 9 to 16 down the right. Each step of the encoder pulses %2 one way and %3 the other; with Off it drives neither. Encoders differ in how many steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them differently: choose the mode in which one click makes one step. To check, turn the knob one click at a time and watch lamps %4 and %5, or the steps in the test report: if one click makes two steps, or none, try another mode.</source>
        <translation>Режим счёта энкодера %1; энкодеры 1–8 идут сверху вниз в левом столбце, 9–16 — в правом. Каждый шаг энкодера даёт импульс на %2 в одну сторону и на %3 в другую; в режиме «выкл.» — ни на одну. Энкодеры различаются тем, сколько шагов даёт один щелчок ручки, а 1:1, 1:2 и 1:4 считают их по-разному: выберите режим, в котором один щелчок даёт один шаг. Чтобы проверить, поворачивайте ручку по одному щелчку и следите за индикаторами %4 и %5 или за шагами в отчёте о тесте: если один щелчок даёт два шага или ни одного, попробуйте другой режим.</translation>
    </message>
    <message>
        <source>Choose the mode in which one click of the knob makes one step.</source>
        <translation>Выберите режим, в котором один щелчок ручки даёт один шаг.</translation>
    </message>
    <message>
        <source>How long the button pulse of one encoder step lasts.</source>
        <translation>Сколько длится импульс кнопки на один шаг энкодера.</translation>
    </message>
    <message>
        <source>On: each position a rotary switch passes gives a button pulse; off: the button of its position stays held.</source>
        <translation>Включено: каждая позиция, через которую проходит галетный переключатель, даёт импульс кнопки; выключено: кнопка его позиции остаётся нажатой.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: leave it at Auto unless the button test shows otherwise.</source>
        <translation>Позиция, с которой плата начинает отсчёт галетных переключателей: оставьте «Авто», если только тест кнопок не покажет иное.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 did not answer the self diagnostic.</source>
        <translation>Плата %1 не ответила на самодиагностику.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 passed.</source>
        <translation>Самодиагностика платы %1 пройдена.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 failed on B%2.</source>
        <translation>Самодиагностика платы %1: ошибка на B%2.</translation>
    </message>
    <message>
        <source>%1 could not be opened; %2 is open now.</source>
        <translation>Не удалось открыть плату %1; сейчас открыта %2.</translation>
    </message>
    <message>
        <source>%1 stopped answering; %2 is open now.</source>
        <translation>Плата %1 перестала отвечать; сейчас открыта %2.</translation>
    </message>
    <message>
        <source>%1 was unplugged; %2 is open now.</source>
        <translation>Плата %1 отключена; сейчас открыта %2.</translation>
    </message>
    <message>
        <source>%1 is back: pick it in the serial list.</source>
        <translation>Плата %1 снова подключена: выберите её в списке серийных номеров.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>энкодер %1</translation>
    </message>
    <message>
        <source>pulse width</source>
        <translation>длительность импульса</translation>
    </message>
    <message>
        <source>rotary switch button pulses</source>
        <translation>импульсы кнопок галетника</translation>
    </message>
    <message>
        <source>rotary switches starting position</source>
        <translation>начальная позиция галетников</translation>
    </message>
    <message>
        <source>Encoder %1 set to %2.</source>
        <translation>Энкодер %1: установлен режим %2.</translation>
    </message>
    <message>
        <source>Pulse width set to %1.</source>
        <translation>Установлена длительность импульса %1.</translation>
    </message>
    <message>
        <source>Rotary switch button pulses set to %1.</source>
        <translation>Импульсы кнопок галетника: %1.</translation>
    </message>
    <message>
        <source>Rotary switches starting position set to %1.</source>
        <translation>Установлена начальная позиция галетников: %1.</translation>
    </message>
    <message>
        <source>The board did not accept %1.</source>
        <translation>Плата не приняла настройки: %1.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version unknown.</source>
        <translation>Открыта: %1, серийный номер %2, версия неизвестна.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version %3.</source>
        <translation>Открыта: %1, серийный номер %2, версия %3.</translation>
    </message>
    <message>
        <source>The board does not answer its settings requests: unplug it and plug it in again.</source>
        <translation>Плата не отвечает на запросы настроек: отключите её и подключите снова.</translation>
    </message>
    <message numerus="yes">
        <source>%n boards attached.</source>
        <comment>%n board attached.</comment>
        <translation>
            <numerusform>Подключена %n плата.</numerusform>
            <numerusform>Подключены %n платы.</numerusform>
            <numerusform>Подключено %n плат.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in.</source>
        <translation>Плата Kestro не найдена: подключите её.</translation>
    </message>
    <message>
        <source>A Kestro board is plugged in, but the system refused access to it.</source>
        <translation>Плата Kestro подключена, но система не даёт к ней доступа.</translation>
    </message>
    <message>
        <source>Looking for a Kestro board…</source>
        <translation>Поиск платы Kestro…</translation>
    </message>
    <message>
        <source>Board %1 stopped answering: looking for a board…</source>
        <translation>Плата %1 перестала отвечать: поиск платы…</translation>
    </message>
    <message>
        <source>Board %1 could not be opened: looking for a board…</source>
        <translation>Не удалось открыть плату %1: поиск платы…</translation>
    </message>
    <message>
        <source>The lamps show the test of %1, resumed.</source>
        <translation>Индикаторы показывают продолженный тест платы %1.</translation>
    </message>
    <message>
        <source>The lamps show a new test of %1.</source>
        <translation>Индикаторы показывают новый тест платы %1.</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>for a time unknown</source>
        <translation>неизвестно сколько</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>released</source>
        <translation>отпущена</translation>
    </message>
    <message>
        <source>pressed %1</source>
        <translation>нажата %1</translation>
    </message>
    <message>
        <source>released %1</source>
        <translation>отпущена %1</translation>
    </message>
    <message>
        <source>B%1 %2</source>
        <translation>B%1 %2</translation>
    </message>
    <message>
        <source>%1 (against the turn)</source>
        <translation>%1 (в обратную сторону)</translation>
    </message>
    <message>
        <source>%1 (shorter than a game&apos;s frame)</source>
        <translation>%1 (короче кадра игры)</translation>
    </message>
    <message>
        <source>%1 (bounce)</source>
        <translation>%1 (дребезг)</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>Энкодер %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: nothing in this time</source>
        <translation>%1: за это время ничего</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <comment>%1, and %n more</comment>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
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
        <translation>ни одна плата не открыта</translation>
    </message>
    <message>
        <source>the open board takes no settings</source>
        <translation>открытая плата не принимает настройки</translation>
    </message>
    <message>
        <source>needs a board of version %1</source>
        <translation>нужна плата версии %1</translation>
    </message>
</context>
<context>
    <name>kestro::GamesLine</name>
    <message>
        <source>The lamps of the buttons no game sees carry a hatched lower left corner.</source>
        <translation>У индикаторов кнопок, которые не видит ни одна игра, заштрихован левый нижний угол.</translation>
    </message>
    <message>
        <source>The lamps of the buttons whose presses reached no game carry a solid upper right corner.</source>
        <translation>У индикаторов кнопок, нажатия которых не дошли ни до одной игры, закрашен правый верхний угол.</translation>
    </message>
</context>
<context>
    <name>kestro::OpenBoardBadge</name>
    <message>
        <source>Open board: %1</source>
        <translation>Открытая плата: %1</translation>
    </message>
    <message>
        <source>The open board, %1: the settings, Save…, Load… and the self diagnostic act on it.</source>
        <translation>Открытая плата, %1: к ней относятся настройки, «Сохранить…», «Загрузить…» и «Диагностика».</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogram</name>
    <message>
        <source>Length of each press (ms, each bar half an octave)</source>
        <translation>Длительность каждого нажатия (мс, каждый столбик — пол-октавы)</translation>
    </message>
    <message>
        <source>a press shorter than %1 ms is a bounce</source>
        <translation>нажатие короче %1 мс — дребезг</translation>
    </message>
    <message>
        <source>a press within %1 ms of a release is a bounce</source>
        <translation>нажатие в пределах %1 мс после отпускания — дребезг</translation>
    </message>
    <message>
        <source>one frame at 60 Hz: %1 ms</source>
        <translation>один кадр при 60 Гц: %1 мс</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogramPanel</name>
    <message>
        <source>Encoder %1</source>
        <translation>Энкодер %1</translation>
    </message>
    <message>
        <source>Press lengths of</source>
        <translation>Длительность нажатий:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at 60 Hz.</source>
        <translation>
            <numerusform>%1: измерено %n нажатие; короче %3 мс: %2, короче кадра при 60 Гц: %4.</numerusform>
            <numerusform>%1: измерено %n нажатия; короче %3 мс: %2, короче кадра при 60 Гц: %4.</numerusform>
            <numerusform>%1: измерено %n нажатий; короче %3 мс: %2, короче кадра при 60 Гц: %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press lengths</source>
        <translation>Длительность нажатий</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPages</name>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPdf</name>
    <message>
        <source>encoder %1</source>
        <translation>энкодер %1</translation>
    </message>
    <message>
        <source>Button Test Report</source>
        <translation>Отчёт о тесте кнопок</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Модель: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Серийный номер: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Tested from %1 to %2</source>
        <translation>Тест с %1 по %2</translation>
    </message>
    <message>
        <source>The system tells nothing of what games see.</source>
        <translation>Система ничего не сообщает о том, что видят игры.</translation>
    </message>
    <message>
        <source>What games see</source>
        <translation>Что видят игры</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Заключения</translation>
    </message>
    <message numerus="yes">
        <source>The traces of %n more are left out: they show in the window.</source>
        <translation>
            <numerusform>Ещё %n осциллограмма здесь опущена: её показывает окно.</numerusform>
            <numerusform>Ещё %n осциллограммы здесь опущены: их показывает окно.</numerusform>
            <numerusform>Ещё %n осциллограмм здесь опущено: их показывает окно.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Осциллограмма: %1</translation>
    </message>
    <message>
        <source>Press lengths of %1</source>
        <translation>Длительность нажатий: %1</translation>
    </message>
    <message>
        <source>Not tried: %1.</source>
        <translation>Не проверены: %1.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Энкодеры</translation>
    </message>
    <message>
        <source>Button Test Report: %1</source>
        <translation>Отчёт о тесте кнопок: %1</translation>
    </message>
    <message>
        <source>Kestro board %1, %2</source>
        <translation>Плата Kestro %1, %2</translation>
    </message>
    <message>
        <source>The trace of %1 is above.</source>
        <translation>Осциллограмма: %1 — см. выше.</translation>
    </message>
</context>
<context>
    <name>kestro::ReportRender</name>
    <message>
        <source>kestro-setup: cannot read the test from %1: %2</source>
        <translation>kestro-setup: не удаётся прочитать тест из %1: %2</translation>
    </message>
    <message>
        <source>kestro-setup: %1 holds no button test that this version can read</source>
        <translation>kestro-setup: в %1 нет теста кнопок, который может прочитать эта версия</translation>
    </message>
    <message>
        <source>kestro-setup: could not save %1: %2.</source>
        <translation>kestro-setup: не удалось сохранить %1: %2.</translation>
    </message>
    <message>
        <source>kestro-setup: --render-report takes the test&apos;s file and the PDF&apos;s</source>
        <translation>kestro-setup: --render-report принимает файл теста и файл PDF</translation>
    </message>
</context>
<context>
    <name>kestro::SettingsFileActions</name>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings of %1 to the board %2?</source>
        <translation>
            <numerusform>Записать %n настройку из %1 в плату %2?</numerusform>
            <numerusform>Записать %n настройки из %1 в плату %2?</numerusform>
            <numerusform>Записать %n настроек из %1 в плату %2?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestro settings (*.json)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Настройки Kestro (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>kestro::TestReportDialog</name>
    <message>
        <source>unknown</source>
        <translation>неизвестен</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Отчёт о тесте</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Tried</source>
        <translation>Проверена</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Нажатия</translation>
    </message>
    <message>
        <source>Bounces</source>
        <translation>Дребезг</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Энкодер</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Steps, first button</source>
        <translation>Шаги, 1-я кнопка</translation>
    </message>
    <message>
        <source>Steps, second button</source>
        <translation>Шаги, 2-я кнопка</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Сохранить CSV…</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Сохранить CSV</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Энкодеры</translation>
    </message>
    <message>
        <source>Save Test Report</source>
        <translation>Сохранить отчёт о тесте</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing to test yet: no board is open. Plug in a Kestro board, then press its buttons and turn its encoders; what they do shows here.</source>
        <translation>Пока нечего тестировать: ни одна плата не открыта. Подключите плату Kestro, затем нажимайте её кнопки и крутите энкодеры — здесь будет видно, что они делают.</translation>
    </message>
    <message>
        <source>Test Report: %1, %2</source>
        <translation>Отчёт о тесте: %1, %2</translation>
    </message>
    <message>
        <source>Test Report: %1, version %2, %3</source>
        <translation>Отчёт о тесте: %1, версия %2, %3</translation>
    </message>
    <message>
        <source>Board %1, tested since %2.</source>
        <translation>Плата %1, тест идёт с %2.</translation>
    </message>
    <message>
        <source>Board %1, version %2, tested since %3.</source>
        <translation>Плата %1, версия %2, тест идёт с %3.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Length unknown: %1.</source>
        <translation>Длительность неизвестна: %1.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Не удалось сохранить %1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Сохранено в %1.</translation>
    </message>
    <message>
        <source>Shortest press (ms)</source>
        <translation>Кратчайшее нажатие (мс)</translation>
    </message>
    <message>
        <source>Longest press (ms)</source>
        <translation>Самое долгое нажатие (мс)</translation>
    </message>
    <message>
        <source>Steps against the turn</source>
        <translation>Шаги в обратную сторону</translation>
    </message>
    <message>
        <source>Encoder %1 drives B%2: its pulses are steps, which are not judged as bounces.</source>
        <translation>Энкодер %1 управляет B%2: его импульсы — это шаги, они не считаются дребезгом.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>энкодер %1</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Осциллограмма: %1</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Сохранить PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Заключения</translation>
    </message>
</context>
<context>
    <name>kestro::TraceDialog</name>
    <message>
        <source>The wheel or + and − zoom; Shift with the wheel, the arrow keys or dragging move along; Home shows all that is kept, End the latest.</source>
        <translation>Колесо или + и − меняют масштаб; Shift с колесом, стрелки или перетаскивание сдвигают; Home показывает всё сохранённое, End — последнее.</translation>
    </message>
    <message>
        <source>encoder %1 (B%2 and B%3)</source>
        <translation>энкодер %1 (B%2 и B%3)</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Осциллограмма: %1</translation>
    </message>
    <message>
        <source>Each pulse of B%1 is a step one way, each of B%2 a step the other way; a step against the turn is ringed. A bracket shows one frame of a game at 60 frames a second beside a pulse shorter than it.</source>
        <translation>Каждый импульс B%1 — шаг в одну сторону, каждый импульс B%2 — шаг в другую; шаг в обратную сторону обведён кружком. Скобка рядом с более коротким импульсом показывает один кадр игры при 60 кадрах в секунду.</translation>
    </message>
    <message>
        <source>High while pressed, low while released, each change at the time its report came. Shaded: a bounce, a press within %1 ms of the release before it or one shorter than %2 ms.</source>
        <translation>Вверху, пока нажата, внизу, пока отпущена, каждое изменение — во время его отчёта. Затенён дребезг: нажатие в пределах %1 мс после предыдущего отпускания или короче %2 мс.</translation>
    </message>
    <message>
        <source>Showing %1 to %2 ms. %3</source>
        <translation>Показано с %1 по %2&#xa0;мс. %3</translation>
    </message>
</context>
<context>
    <name>kestro::TraceView</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>released</source>
        <translation>отпущена</translation>
    </message>
    <message>
        <source>released %1, under %2: a bounce</source>
        <translation>отпущена %1, меньше %2: дребезг</translation>
    </message>
    <message>
        <source>pressed %1, under %2: a bounce</source>
        <translation>нажата %1, меньше %2: дребезг</translation>
    </message>
    <message>
        <source>pulse %1; one frame at 60 Hz: %2</source>
        <translation>импульс %1; один кадр при 60 Гц: %2</translation>
    </message>
    <message>
        <source>against the turn</source>
        <translation>в обратную сторону</translation>
    </message>
</context>
<context>
    <name>kestro::frmMain</name>
    <message>
        <source>Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.</source>
        <translation>Энкодер %1. Энкодеры 1–8 идут сверху вниз в левом столбце, 9–16 — в правом.</translation>
    </message>
    <message>
        <source>A ring inside a lamp: its button was pressed since the test began. A zigzag: it bounced. Rest the pointer on a lamp for its figures; Test Report… gives the verdicts.</source>
        <translation>Кольцо в индикаторе: его кнопка нажималась с начала теста. Зигзаг: был дребезг. Наведите указатель на индикатор, чтобы увидеть его данные; «Отчёт о тесте…» даёт заключения.</translation>
    </message>
    <message>
        <source>Test Report…</source>
        <translation>Отчёт о тесте…</translation>
    </message>
    <message>
        <source>Reset Test</source>
        <translation>Сбросить тест</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Отчёт о тесте</translation>
    </message>
    <message>
        <source>Last pressed: none yet</source>
        <translation>Последнее нажатие: пока нет</translation>
    </message>
    <message numerus="yes">
        <source>Last pressed: %1 and %n more</source>
        <translation>
            <numerusform>Последнее нажатие: %1 и ещё %n</numerusform>
            <numerusform>Последнее нажатие: %1 и ещё %n</numerusform>
            <numerusform>Последнее нажатие: %1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Last pressed: %1</source>
        <translation>Последнее нажатие: %1</translation>
    </message>
    <message>
        <source>Serial number of the open board</source>
        <translation>Серийный номер открытой платы</translation>
    </message>
    <message>
        <source>Self diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Saves the open board&apos;s settings to a file, as kestroctl backup does.</source>
        <translation>Сохраняет настройки открытой платы в файл, как kestroctl backup.</translation>
    </message>
    <message>
        <source>Writes the settings of a file to the open board: it shows what would change and asks first.</source>
        <translation>Записывает настройки из файла в открытую плату: сначала показывает, что изменится, и спрашивает.</translation>
    </message>
    <message>
        <source>Button lamps</source>
        <translation>Индикаторы кнопок</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Сведения о плате</translation>
    </message>
    <message>
        <source>Rotary encoders</source>
        <translation>Энкодеры</translation>
    </message>
    <message>
        <source>Windows buttons</source>
        <extracomment>The board&apos;s buttons as Windows numbers them for games; not the Windows key of a keyboard.</extracomment>
        <translation>Кнопки, как их видит Windows</translation>
    </message>
    <message>
        <source>Encoder %1 mode, buttons %2</source>
        <translation>Режим энкодера %1, кнопки %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Not available: %1.</source>
        <translation>Недоступно: %1.</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Вендор</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Self &amp;Diagnostic</source>
        <translation>&amp;Диагностика</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Сохранить…</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Загрузить…</translation>
    </message>
    <message>
        <source>Self diagnostic: %1</source>
        <translation>Самодиагностика: %1</translation>
    </message>
    <message>
        <source>Joystick buttons</source>
        <extracomment>The board&apos;s buttons as the system numbers them for games.</extracomment>
        <translation>Кнопки джойстика</translation>
    </message>
    <message>
        <source>Asks the board to check itself.</source>
        <translation>Просит плату проверить саму себя.</translation>
    </message>
    <message>
        <source>Show the Trace of Encoder %1 (B%2)…</source>
        <translation>Показать осциллограмму энкодера %1 (B%2)…</translation>
    </message>
    <message>
        <source>Show the Trace of B%1…</source>
        <translation>Показать осциллограмму B%1…</translation>
    </message>
</context>
</TS>
