<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <source>close any other program that uses it, then unplug and replug the board</source>
        <translation>关闭正在使用它的其他程序，然后拔下并重新插上控制板</translation>
    </message>
    <message>
        <source>the udev rule is installed: unplug and replug the board</source>
        <translation>udev 规则已安装：请拔下并重新插上控制板</translation>
    </message>
    <message>
        <source>install the udev rule %1, then unplug and replug the board</source>
        <translation>请安装 udev 规则 %1，然后拔下并重新插上控制板</translation>
    </message>
    <message>
        <source>Access to the Kestro board at %1 was refused: %2.</source>
        <translation>访问 %1 上的 Kestro 控制板被拒绝：%2。</translation>
    </message>
    <message>
        <source>To install it, run: %1</source>
        <translation>如需安装，请运行：%1</translation>
    </message>
</context>
<context>
    <name>Board help</name>
    <message>
        <source>No Kestro board found: plug one in. Device Manager shows a Kestro board with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware IDs; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>未找到 Kestro 控制板：请插上一块。设备管理器中 Kestro 控制板的硬件 ID 包含 VID_%1 和 PID_%2 至 PID_%3 或 PID_%4 至 PID_%5；如果没有显示，请换一根线或换一个接口。想在没有控制板时先看看，请运行 kestro-demo。</translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in. lsusb shows a Kestro board as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>未找到 Kestro 控制板：请插上一块。lsusb 会把 Kestro 控制板显示为 ID %1:%2 至 %1:%3 或 %1:%4 至 %1:%5；如果没有显示，请换一根线或换一个接口。想在没有控制板时先看看，请运行 kestro-demo。</translation>
    </message>
</context>
<context>
    <name>ButtonTest</name>
    <message>
        <source>held when the test began</source>
        <translation>测试开始时已按住</translation>
    </message>
    <message>
        <source>reports were lost</source>
        <translation>有报告丢失</translation>
    </message>
    <message>
        <source>the board was unplugged</source>
        <translation>控制板被拔下</translation>
    </message>
    <message>
        <source>still held</source>
        <translation>仍被按住</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 buttons tried</source>
        <comment>%n of %1 buttons tried</comment>
        <translation>
            <numerusform>已测试 %n/%1 个按键</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports lost</source>
        <comment>about %n report lost</comment>
        <translation>
            <numerusform>约丢失 %n 个报告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n reports lost</source>
        <comment>at least %n report lost</comment>
        <translation>
            <numerusform>至少丢失 %n 个报告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports lost</source>
        <comment>%n report lost</comment>
        <translation>
            <numerusform>丢失 %n 个报告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n lost</source>
        <comment>about %n lost</comment>
        <translation>
            <numerusform>约丢失 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n lost</source>
        <comment>at least %n lost</comment>
        <translation>
            <numerusform>至少丢失 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>%n lost</comment>
        <translation>
            <numerusform>丢失 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, reports may have been lost</source>
        <translation>%1，可能有报告丢失</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <translation>%1，%2，%3，%4，%5</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>按下 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bounces</source>
        <comment>%n bounce</comment>
        <translation>
            <numerusform>抖动 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <comment>%n report</comment>
        <translation>
            <numerusform>%n 个报告</numerusform>
        </translation>
    </message>
    <message>
        <source>A short between their wires, or a matrix ghost?</source>
        <translation>是它们的导线之间短路，还是矩阵鬼键？</translation>
    </message>
    <message>
        <source>B%1 and B%2 were never pressed alone: always together. %3</source>
        <translation>B%1 和 B%2 从未单独按下，总是一起按下。%3</translation>
    </message>
    <message>
        <source>B%1 was never pressed alone: always with %2. %3</source>
        <translation>B%1 从未单独按下，总是与 %2 一起按下。%3</translation>
    </message>
    <message numerus="yes">
        <source>Encoder %1: %2 of %n steps against the turn. A worn or bouncing contact, or the wrong mode?</source>
        <comment>Encoder %1: %2 of %n step against the turn. A worn or bouncing contact, or the wrong mode?</comment>
        <translation>
            <numerusform>编码器 %1：%n 步中有 %2 步反向。是触点磨损或抖动，还是模式不对？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoders %1 pulse for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss their steps. A pulse width of %4 ms would do.</source>
        <comment>Encoder %1 pulses for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss its steps. A pulse width of %4 ms would do.</comment>
        <translation>
            <numerusform>编码器 %1 的脉冲最短只有 %2&#xa0;ms，不到 60 帧/秒游戏的一帧（%3&#xa0;ms）：游戏可能漏掉它的步。脉冲宽度设为 %4&#xa0;ms 即可。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</source>
        <comment>One button bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</comment>
        <translation>
            <numerusform>%n 个按键出现抖动：%1。同一按键松开后 %2&#xa0;ms 内的按下，或短于 %3&#xa0;ms 的按下，都算作抖动。触点是否磨损或脏污？</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to judge yet: no button was pressed and no encoder turned.</source>
        <translation>暂无可判断的内容：还没有按下按键，也没有转动编码器。</translation>
    </message>
    <message>
        <source>reports may have been lost</source>
        <translation>可能有报告丢失</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>it is a symbolic link; give the name of the file it points to instead</source>
        <translation>它是符号链接；请改为指定它所指向的文件名</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is read-only; make it writable first, or save under another name</source>
        <translation>它是只读的；请先使其可写，或以其他名称保存</translation>
    </message>
    <message>
        <source>%1; the file may be cut short, and the whole new one is kept as %2 in the same folder</source>
        <translation>%1；该文件可能不完整，完整的新文件已保存为同一文件夹中的 %2</translation>
    </message>
    <message>
        <source>%1; the new file is kept as %2 and the old one as %3, in the same folder</source>
        <translation>%1；新文件已保存为 %2，旧文件保存为 %3，均在同一文件夹中</translation>
    </message>
    <message>
        <source>%1; the old file is gone, and the new one is kept as %2 in the same folder</source>
        <translation>%1；旧文件已不存在，新文件已保存为同一文件夹中的 %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the system gave no reason</source>
        <translation>系统未给出原因</translation>
    </message>
</context>
<context>
    <name>GameSight</name>
    <message numerus="yes">
        <source>Games see all %n buttons.</source>
        <comment>Games see all %n buttons.</comment>
        <translation>
            <numerusform>游戏能看到全部 %n 个按键。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games see none of the board&apos;s %n buttons.</source>
        <comment>Games see none of the board&apos;s %n buttons.</comment>
        <translation>
            <numerusform>控制板的 %n 个按键，游戏一个也看不到。</numerusform>
        </translation>
    </message>
    <message>
        <source>Games see buttons 1–%1 of %2 (the Linux joystick interface stops at %1).</source>
        <translation>游戏能看到 %2 个按键中的 1–%1（Linux 游戏杆接口最多到 %1）。</translation>
    </message>
    <message numerus="yes">
        <source>Games see %1 of the board&apos;s %n buttons: %2.</source>
        <comment>Games see %1 of the board&apos;s %n buttons: %2.</comment>
        <translation>
            <numerusform>游戏能看到控制板 %n 个按键中的 %1 个：%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>No game sees this board: the system made no joystick of it.</source>
        <translation>没有游戏能看到这块控制板：系统没有把它识别为游戏杆。</translation>
    </message>
    <message>
        <source>Games read buttons from an input device that the kernel makes of a joystick or gamepad, and it made none of this board. Only programs that read the board&apos;s HID node, as this one does, see its buttons.</source>
        <translation>游戏从内核为游戏杆或手柄创建的输入设备读取按键，而内核没有为这块控制板创建输入设备。只有像本程序这样读取控制板 HID 节点的程序才能看到它的按键。</translation>
    </message>
    <message>
        <source>Buttons %1 have no key code in the board&apos;s input device, so no program that reads joysticks (games, SDL, evdev, joydev) sees them; only programs that read the board&apos;s HID node do, as this one does.</source>
        <translation>按键 %1 在控制板的输入设备中没有键码，因此读取游戏杆的程序（游戏、SDL、evdev、joydev）都看不到它们；只有像本程序这样读取控制板 HID 节点的程序才能看到。</translation>
    </message>
    <message>
        <source>Every button has a key code in the board&apos;s input device.</source>
        <translation>每个按键在控制板的输入设备中都有键码。</translation>
    </message>
    <message>
        <source>Games read them through %1, which you may read.</source>
        <translation>游戏通过 %1 读取它们，你有权读取该节点。</translation>
    </message>
    <message>
        <source>Games you run cannot read %1, the node that carries the buttons.</source>
        <translation>你运行的游戏无法读取承载按键的节点 %1。</translation>
    </message>
    <message>
        <source>The system lets only some users read %1: start the game from the desktop you are logged in at, or have the administrator give you the node&apos;s group.</source>
        <translation>系统只允许部分用户读取 %1：请从你登录的桌面启动游戏，或请管理员把你加入该节点所属的用户组。</translation>
    </message>
    <message>
        <source>DirectInput games see buttons 1–128, the Game Controllers panel shows only 1–32, and XInput games see none.</source>
        <translation>DirectInput 游戏能看到按键 1–128，“游戏控制器”面板只显示 1–32，XInput 游戏一个也看不到。</translation>
    </message>
    <message>
        <source>Windows hands a joystick&apos;s first 128 buttons to games through DirectInput. Its Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and up look dead there while games see them. XInput is for gamepads of the Xbox kind only.</source>
        <translation>Windows 通过 DirectInput 把游戏杆的前 128 个按键交给游戏。它的“游戏控制器”面板（joy.cpl）只显示前 32 个，所以 33 号及以后的按键在那里看似没有反应，其实游戏能看到它们。XInput 只用于 Xbox 类手柄。</translation>
    </message>
    <message>
        <source>Windows names this board “%1”, the name it kept from the first board it saw with these IDs.</source>
        <translation>Windows 把这块控制板称为“%1”，这是它沿用的第一块带有这些 ID 的控制板的名称。</translation>
    </message>
    <message>
        <source>To have it shown by its own name again, delete the key %1 (in regedit, or with reg delete &quot;%1&quot; /f) and plug the board in again.</source>
        <translation>要让它重新显示自己的名称，请删除注册表项 %1（在 regedit 中删除，或运行 reg delete &quot;%1&quot; /f），然后重新插上控制板。</translation>
    </message>
</context>
<context>
    <name>GamesReceived</name>
    <message numerus="yes">
        <source>Games received all %n buttons pressed.</source>
        <comment>Games received the %n button pressed.</comment>
        <translation>
            <numerusform>游戏收到了全部 %n 个被按下的按键。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reach them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>在按下的 %n 个按键中，游戏收到了 %1 个：%2 从未到达游戏。</numerusform>
        </translation>
    </message>
    <message>
        <source>Which presses reach games is measured only where you may read %1. Logged-in users normally may read joysticks: run this program from the desktop you are logged in at.</source>
        <translation>只有在你可以读取 %1 时，才能测出哪些按下到达了游戏。已登录的用户通常可以读取游戏杆：请在你登录的桌面上运行本程序。</translation>
    </message>
    <message>
        <source>Games do not receive this board&apos;s presses while another program holds it.</source>
        <translation>另一个程序独占此控制板期间，游戏收不到它的按下。</translation>
    </message>
    <message>
        <source>Another program took the board&apos;s input device for itself (EVIOCGRAB), so its presses reach that program alone. Close it (a key mapper, a remote desktop, a controller tool) and games receive them again.</source>
        <translation>另一个程序独占了控制板的输入设备（EVIOCGRAB），按下只会送到那个程序。关闭它（按键映射工具、远程桌面、手柄工具）后，游戏就能再次收到。</translation>
    </message>
    <message>
        <source>Windows lists no game controller for this board: games do not see it.</source>
        <translation>Windows 没有为这块控制板列出任何游戏控制器：游戏看不到它。</translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reaches them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>在按下的 %n 个按键中，游戏收到了 %1 个：%2 从未到达游戏。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The button test&lt;/b&gt; only listens: it writes nothing to the board. Press every switch and turn every encoder. A ring inside a lamp marks a button pressed since the test began, a zigzag at its foot one that bounced; the legend under the lamps says so, and the pointer resting on a lamp shows its figures. “Last pressed” names the latest. Test Report… names the board and gives the verdicts: buttons never pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too short for a game with the pulse width that would do, bounces, or no fault with the figures behind it. A button held when the test begins or is reset counts as pressed once, its length unknown. Reset Test starts again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;按键测试&lt;/b&gt;只监听，不向控制板写入任何内容。请按下每个开关、转动每个编码器。指示灯内的圆环表示该按键自测试开始以来被按下过，底部的锯齿表示它出现过抖动；指示灯下方的图例有说明，鼠标指针停在指示灯上会显示它的数据。“最近按下”显示最新按下的按键。“测试报告…”列出控制板和结论：从未单独按下的按键（短路或矩阵鬼键）、编码器的反向步、对游戏来说过短的脉冲及合适的脉冲宽度、抖动，或未发现故障及其依据的数据。测试开始或重置时已按住的按键算按下一次，时长未知。“重置测试”重新开始。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (the same work from a command prompt)</source>
        <translation>%1（在命令提示符中完成同样的工作）</translation>
    </message>
    <message>
        <source>%1, and %2 for the same work from a terminal</source>
        <translation>%1；在终端中完成同样的工作：%2</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configures and tests Kestro USB button-box boards: it lists the boards attached by serial number, shows the 128 buttons of the open board live, writes each setting change to the board at once and runs the board&apos;s self diagnostic.&lt;/p&gt;%6&lt;p&gt;Keys: Ctrl+S Save…, Ctrl+O Load…, Ctrl+Q quit, F1 this help.&lt;/p&gt;&lt;p&gt;Manual: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>The manual pages and the README are in English. Keys as the keyboard labels them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;配置并测试 Kestro USB 按键盒控制板：按序列号列出已连接的控制板，实时显示当前控制板的 128 个按键，每项设置一经更改立即写入控制板，并可运行控制板自检。&lt;/p&gt;%6&lt;p&gt;快捷键：Ctrl+S 保存…，Ctrl+O 载入…，Ctrl+Q 退出，F1 本帮助。&lt;/p&gt;&lt;p&gt;手册（英文）：%2&lt;br&gt;README（英文）：%3&lt;/p&gt;&lt;p&gt;许可证：%4&lt;br&gt;主页：&lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>README.md at the top of the source tree</source>
        <translation>源代码树顶层的 README.md</translation>
    </message>
    <message>
        <source>About Kestro Setup</source>
        <translation>关于 Kestro Setup</translation>
    </message>
</context>
<context>
    <name>LampFigures</name>
    <message>
        <source>B%1: not pressed since the test began.</source>
        <translation>B%1：自测试开始以来未被按下。</translation>
    </message>
    <message numerus="yes">
        <source>Presses: %n</source>
        <translation>
            <numerusform>按下次数：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Length: %1 ms</source>
        <translation>时长：%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Lengths: %1 to %2 ms</source>
        <translation>时长：%1 至 %2&#xa0;ms</translation>
    </message>
    <message>
        <source>Length unknown: %1</source>
        <translation>时长未知：%1</translation>
    </message>
    <message>
        <source>Steps of encoder %1, not presses</source>
        <translation>编码器 %1 的步，不算按下</translation>
    </message>
    <message numerus="yes">
        <source>Bounces: %n</source>
        <translation>
            <numerusform>抖动次数：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pressed alone: always with %1</source>
        <translation>从未单独按下：总是与 %1 一起</translation>
    </message>
</context>
<context>
    <name>LampGrid</name>
    <message>
        <source>%1, no game sees it</source>
        <translation>%1，游戏看不到</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>tried, bounced</source>
        <translation>已测试，有抖动</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>已测试</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>未测试</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>第 %1 行，第 %2 列，%3</translation>
    </message>
    <message>
        <source>pressed, %1</source>
        <translation>按下，%1</translation>
    </message>
    <message>
        <source>released</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>released and pressed again</source>
        <translation>松开后又按下</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>按下</translation>
    </message>
    <message numerus="yes">
        <source>pressed %n times, held</source>
        <translation>
            <numerusform>按下 %n 次，保持按住</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pressed and released %n times</source>
        <translation>
            <numerusform>按下并松开 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>pressed and released</source>
        <translation>按下并松开</translation>
    </message>
    <message>
        <source>pressed and released, %1 ms</source>
        <translation>按下并松开，%1 ms</translation>
    </message>
    <message>
        <source>%1, its presses reached no game</source>
        <translation>%1，按下未到达任何游戏</translation>
    </message>
</context>
<context>
    <name>LampLegend</name>
    <message>
        <source>held now</source>
        <translation>正按住</translation>
    </message>
    <message>
        <source>A red lamp: its button is held now.</source>
        <translation>红色指示灯：该按键正被按住。</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>已测试</translation>
    </message>
    <message>
        <source>A ring inside the lamp&apos;s edge: its button was pressed since the test began.</source>
        <translation>指示灯边缘内的圆环：该按键自测试开始以来被按下过。</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>有抖动</translation>
    </message>
    <message>
        <source>A zigzag along the lamp&apos;s foot: its contact bounced.</source>
        <translation>指示灯底部的锯齿：该按键的触点出现过抖动。</translation>
    </message>
    <message>
        <source>What the lamps show</source>
        <translation>指示灯含义</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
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
        <translation>%1 保存自 %2。</translation>
    </message>
    <message>
        <source>%1 was made from %2, version %3.</source>
        <translation>%1 保存自 %2（版本 %3）。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; nothing was written.</source>
        <translation>无法读取 %1：%2；未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 was not loaded: %2; nothing was written.</source>
        <translation>未载入 %1：%2；未写入任何内容。</translation>
    </message>
    <message>
        <source>it is not a Kestro settings file</source>
        <translation>它不是 Kestro 设置文件</translation>
    </message>
    <message>
        <source>it was made by a newer version of Kestro Setup</source>
        <translation>它由更新版本的 Kestro Setup 创建</translation>
    </message>
    <message>
        <source>it holds a setting this version of Kestro Setup does not know: %1</source>
        <translation>它包含此版本 Kestro Setup 不认识的设置：%1</translation>
    </message>
    <message>
        <source>it gives a setting a value this version of Kestro Setup does not know: %1</source>
        <translation>它为某项设置指定了此版本 Kestro Setup 不认识的值：%1</translation>
    </message>
    <message>
        <source>it gives %1 a value this version of Kestro Setup does not know: %2</source>
        <translation>它为“%1”指定了此版本 Kestro Setup 不认识的值：%2</translation>
    </message>
    <message>
        <source>the board did not accept %1</source>
        <translation>控制板未接受：%1</translation>
    </message>
    <message>
        <source>the board does not hold %1 as the file has it</source>
        <translation>控制板中的值与文件不一致：%1</translation>
    </message>
    <message>
        <source>the board did not report %1 afterwards</source>
        <translation>控制板之后未报告：%1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>After loading %1, %2.</source>
        <translation>载入 %1 后，%2。</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1：%2 → %3</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>无值</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has an unknown one)</source>
        <translation>%1（需要版本 %2；控制板版本未知）</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has %3)</source>
        <translation>%1（需要版本 %2；控制板为 %3）</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was written.</source>
        <translation>对话框打开期间 %1 停止响应；未写入任何内容。</translation>
    </message>
    <message>
        <source>The board did not report its settings; nothing was written.</source>
        <translation>控制板未报告其设置；未写入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was written: this board does not admit %1 from %2.</source>
        <translation>未写入任何内容：此控制板不接受 %2 中的%1。</translation>
    </message>
    <message>
        <source>The board already holds every setting of %1.</source>
        <translation>控制板已包含 %1 中的全部设置。</translation>
    </message>
    <message>
        <source>Nothing was written from %1.</source>
        <translation>未写入 %1 中的任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 written and read back.</source>
        <comment>%n setting of %1 written and read back.</comment>
        <translation>
            <numerusform>已写入并回读 %1 中的 %n 项设置。</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a Kestro settings file (its text breaks off at line %1, column %2)</source>
        <translation>它不是 Kestro 设置文件（文本在第 %1 行第 %2 列处中断）</translation>
    </message>
</context>
<context>
    <name>NoFault</name>
    <message>
        <source>No fault seen in %1 and %2.</source>
        <translation>未发现故障（%1，%2）。</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>按下 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n encoder steps</source>
        <comment>%n encoder step</comment>
        <translation>
            <numerusform>编码器 %n 步</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>%1: no display to open the window on (kestroctl works without one)
</source>
        <translation>%1：没有可打开窗口的显示器（kestroctl 无需显示器即可工作）
</translation>
    </message>
    <message>
        <source>%1: the window could not start. Qt said:
</source>
        <translation>%1：窗口无法启动。Qt 提示：
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1：%2
请尝试“%1 --help”。
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>The open board turns all 128 lamps on and off at every poll, to try a screen reader under load.</source>
        <translation>当前控制板在每次轮询时让全部 128 个指示灯亮灭切换，用于测试屏幕阅读器在高负载下的表现。</translation>
    </message>
    <message>
        <source>%1 (demo: simulated boards)</source>
        <translation>%1（演示：模拟控制板）</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>未知选项 %1。</translation>
    </message>
    <message>
        <source>Configures and tests Kestro USB button-box boards. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>配置并测试 Kestro USB 按键盒控制板。也接受 Qt 工具包的选项（-platform、-style 等）。</translation>
    </message>
    <message>
        <source>The Kestro Setup window on two simulated boards, without any hardware. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>在两块模拟控制板上打开 Kestro Setup 窗口，无需任何硬件。也接受 Qt 工具包的选项（-platform、-style 等）。</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>The board did not report all its settings; nothing was saved.</source>
        <translation>控制板未报告全部设置；未保存任何内容。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>设置已保存到 %1。</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was saved.</source>
        <translation>对话框打开期间 %1 停止响应；未保存任何内容。</translation>
    </message>
</context>
<context>
    <name>Self diagnostic</name>
    <message>
        <source>Asks the board to check itself. The result, beside the button and on the status line, is Passed, or Failed on B and the number of the button input that failed (Failed on B17).</source>
        <translation>让控制板自行检查。结果显示在按钮旁和状态栏中：“通过”，或“失败：B”加上出故障的按键输入编号（如“失败：B17”）。</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Failed on B%1</source>
        <translation>失败：B%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>How long the button pulse of one encoder step lasts. A game that reads the buttons 60 times a second can miss a pulse shorter than about 17 ms.</source>
        <translation>编码器每一步对应的按键脉冲持续多长时间。每秒读取按键 60 次的游戏可能漏掉短于约 17&#xa0;ms 的脉冲。</translation>
    </message>
    <message>
        <source>On: turning a rotary switch produces button pulses, for a game that takes one press per position. Off: for a game that reads where the switch stands. To see which you have, turn a switch with the button test running: a pulse lights the lamp of the position briefly; otherwise the lamp of the position the switch stands at stays lit.</source>
        <translation>开：转动波段开关时产生按键脉冲，适合每个档位只认一次按下的游戏。关：适合读取开关当前档位的游戏。要判断当前是哪一种，请在按键测试运行时转动开关：如果是脉冲，该档位的指示灯会短暂亮起；否则开关所在档位的指示灯会一直亮着。</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: Auto, or 2 to 33, on boards of version %1. Leave it at Auto unless the button test shows a switch&apos;s positions on other lamps than those you wired them to; then try the starting position that puts them there. To check, turn each switch through its positions with the button test running and watch which lamps light.</source>
        <translation>控制板计算波段开关档位时的起始位置：“自动”，或 2 至 33，适用于版本 %1 的控制板。请保持“自动”，除非按键测试显示某个开关的档位落在与你接线不同的指示灯上；这时请尝试能让档位落到正确指示灯上的起始档位。检查方法：在按键测试运行时把每个开关转过所有档位，观察哪些指示灯亮起。</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>编码器 %1</translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation>脉冲宽度</translation>
    </message>
    <message>
        <source>Rotary switch produces button pulses</source>
        <translation>波段开关产生按键脉冲</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Rotary switches starting position</source>
        <translation>波段开关起始档位</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 或更高</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Counting mode of rotary encoder %1; encoders 1 to 8 run down the left column, 9 to 16 down the right. Each step of the encoder pulses %2 one way and %3 the other; with Off it drives neither. Encoders differ in how many steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them differently: choose the mode in which one click makes one step. To check, turn the knob one click at a time and watch lamps %4 and %5, or the steps in the test report: if one click makes two steps, or none, try another mode.</source>
        <translation>旋转编码器 %1 的计数模式；编码器 1 至 8 在左列从上往下排列，9 至 16 在右列。编码器每转一步，一个方向触发 %2，另一个方向触发 %3；设为“关”时两者都不触发。不同编码器旋钮拧一格产生的步数不同，1:1、1:2 和 1:4 的计数方式也不同：请选择拧一格正好产生一步的模式。检查方法：一次拧一格，观察指示灯 %4 和 %5，或测试报告中的步数：如果拧一格产生两步或零步，请换一种模式。</translation>
    </message>
    <message>
        <source>Choose the mode in which one click of the knob makes one step.</source>
        <translation>请选择旋钮拧一格正好产生一步的模式。</translation>
    </message>
    <message>
        <source>How long the button pulse of one encoder step lasts.</source>
        <translation>编码器每一步对应的按键脉冲持续多长时间。</translation>
    </message>
    <message>
        <source>On: each position a rotary switch passes gives a button pulse; off: the button of its position stays held.</source>
        <translation>开：波段开关经过的每个档位都产生一个按键脉冲；关：开关所在档位的按键保持按下。</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: leave it at Auto unless the button test shows otherwise.</source>
        <translation>控制板计算波段开关档位时的起始位置：请保持“自动”，除非按键测试显示需要改动。</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 did not answer the self diagnostic.</source>
        <translation>%1 未响应自检。</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 passed.</source>
        <translation>%1 自检通过。</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 failed on B%2.</source>
        <translation>%1 自检失败：B%2。</translation>
    </message>
    <message>
        <source>%1 could not be opened; %2 is open now.</source>
        <translation>无法打开 %1；现已打开 %2。</translation>
    </message>
    <message>
        <source>%1 stopped answering; %2 is open now.</source>
        <translation>%1 停止响应；现已打开 %2。</translation>
    </message>
    <message>
        <source>%1 was unplugged; %2 is open now.</source>
        <translation>%1 已拔下；现已打开 %2。</translation>
    </message>
    <message>
        <source>%1 is back: pick it in the serial list.</source>
        <translation>%1 已重新连接：请在序列号列表中选择它。</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>编码器 %1</translation>
    </message>
    <message>
        <source>pulse width</source>
        <translation>脉冲宽度</translation>
    </message>
    <message>
        <source>rotary switch button pulses</source>
        <translation>波段开关按键脉冲</translation>
    </message>
    <message>
        <source>rotary switches starting position</source>
        <translation>波段开关起始档位</translation>
    </message>
    <message>
        <source>Encoder %1 set to %2.</source>
        <translation>编码器 %1 已设为“%2”。</translation>
    </message>
    <message>
        <source>Pulse width set to %1.</source>
        <translation>脉冲宽度已设为 %1。</translation>
    </message>
    <message>
        <source>Rotary switch button pulses set to %1.</source>
        <translation>波段开关按键脉冲已设为“%1”。</translation>
    </message>
    <message>
        <source>Rotary switches starting position set to %1.</source>
        <translation>波段开关起始档位已设为“%1”。</translation>
    </message>
    <message>
        <source>The board did not accept %1.</source>
        <translation>控制板未接受：%1。</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version unknown.</source>
        <translation>已打开：%1，序列号 %2，版本未知。</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version %3.</source>
        <translation>已打开：%1，序列号 %2，版本 %3。</translation>
    </message>
    <message>
        <source>The board does not answer its settings requests: unplug it and plug it in again.</source>
        <translation>控制板不响应设置请求：请拔下后重新插上。</translation>
    </message>
    <message numerus="yes">
        <source>%n boards attached.</source>
        <comment>%n board attached.</comment>
        <translation>
            <numerusform>已连接 %n 块控制板。</numerusform>
        </translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in.</source>
        <translation>未找到 Kestro 控制板：请插上一块。</translation>
    </message>
    <message>
        <source>A Kestro board is plugged in, but the system refused access to it.</source>
        <translation>已插上一块 Kestro 控制板，但系统拒绝访问它。</translation>
    </message>
    <message>
        <source>Looking for a Kestro board…</source>
        <translation>正在查找 Kestro 控制板……</translation>
    </message>
    <message>
        <source>Board %1 stopped answering: looking for a board…</source>
        <translation>控制板 %1 停止响应：正在查找控制板……</translation>
    </message>
    <message>
        <source>Board %1 could not be opened: looking for a board…</source>
        <translation>无法打开控制板 %1：正在查找控制板……</translation>
    </message>
    <message>
        <source>The lamps show the test of %1, resumed.</source>
        <translation>指示灯显示 %1 继续进行的测试。</translation>
    </message>
    <message>
        <source>The lamps show a new test of %1.</source>
        <translation>指示灯显示 %1 的新测试。</translation>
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
        <translation>时长未知</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>released</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>pressed %1</source>
        <translation>按下 %1</translation>
    </message>
    <message>
        <source>released %1</source>
        <translation>松开 %1</translation>
    </message>
    <message>
        <source>B%1 %2</source>
        <translation>B%1 %2</translation>
    </message>
    <message>
        <source>%1 (against the turn)</source>
        <translation>%1（反向）</translation>
    </message>
    <message>
        <source>%1 (shorter than a game&apos;s frame)</source>
        <translation>%1（短于游戏的一帧）</translation>
    </message>
    <message>
        <source>%1 (bounce)</source>
        <translation>%1（抖动）</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>编码器 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1: nothing in this time</source>
        <translation>%1：此时段内无变化</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <comment>%1, and %n more</comment>
        <translation>
            <numerusform>%1，另有 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Unavailable</name>
    <message>
        <source>no board is open</source>
        <translation>没有打开的控制板</translation>
    </message>
    <message>
        <source>the open board takes no settings</source>
        <translation>当前控制板不接受设置</translation>
    </message>
    <message>
        <source>needs a board of version %1</source>
        <translation>需要版本 %1 的控制板</translation>
    </message>
</context>
<context>
    <name>kestro::GamesLine</name>
    <message>
        <source>The lamps of the buttons no game sees carry a hatched lower left corner.</source>
        <translation>游戏看不到的按键，其指示灯左下角带有斜线。</translation>
    </message>
    <message>
        <source>The lamps of the buttons whose presses reached no game carry a solid upper right corner.</source>
        <translation>按下后没有任何游戏收到的按键，其指示灯右上角为实心三角。</translation>
    </message>
</context>
<context>
    <name>kestro::OpenBoardBadge</name>
    <message>
        <source>Open board: %1</source>
        <translation>当前控制板：%1</translation>
    </message>
    <message>
        <source>The open board, %1: the settings, Save…, Load… and the self diagnostic act on it.</source>
        <translation>当前控制板 %1：设置、“保存…”、“载入…”和自检都作用于它。</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogram</name>
    <message>
        <source>Length of each press (ms, each bar half an octave)</source>
        <translation>每次按下的时长（ms，每根柱为半个倍频程）</translation>
    </message>
    <message>
        <source>a press shorter than %1 ms is a bounce</source>
        <translation>短于 %1 ms 的按下为抖动</translation>
    </message>
    <message>
        <source>a press within %1 ms of a release is a bounce</source>
        <translation>松开后 %1 ms 内的按下为抖动</translation>
    </message>
    <message>
        <source>one frame at 60 Hz: %1 ms</source>
        <translation>60 Hz 下一帧：%1 ms</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogramPanel</name>
    <message>
        <source>Encoder %1</source>
        <translation>编码器 %1</translation>
    </message>
    <message>
        <source>Press lengths of</source>
        <translation>按下时长：</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at 60 Hz.</source>
        <translation>
            <numerusform>%1：已测量 %n 次按下；短于 %3 ms 的 %2 次，短于 60 Hz 一帧的 %4 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>Press lengths</source>
        <translation>按下时长</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPages</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPdf</name>
    <message>
        <source>encoder %1</source>
        <translation>编码器 %1</translation>
    </message>
    <message>
        <source>Button Test Report</source>
        <translation>按键测试报告</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>产品：%1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>序列号：%1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Tested from %1 to %2</source>
        <translation>测试时间：%1 至 %2</translation>
    </message>
    <message>
        <source>The system tells nothing of what games see.</source>
        <translation>系统没有提供游戏所见的信息。</translation>
    </message>
    <message>
        <source>What games see</source>
        <translation>游戏所见</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>结论</translation>
    </message>
    <message numerus="yes">
        <source>The traces of %n more are left out: they show in the window.</source>
        <translation>
            <numerusform>另有 %n 个波形未列出：可在窗口中查看。</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>%1 的波形</translation>
    </message>
    <message>
        <source>Press lengths of %1</source>
        <translation>%1 的按下时长</translation>
    </message>
    <message>
        <source>Not tried: %1.</source>
        <translation>未测试：%1。</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Button Test Report: %1</source>
        <translation>按键测试报告：%1</translation>
    </message>
    <message>
        <source>Kestro board %1, %2</source>
        <translation>Kestro 控制板 %1，%2</translation>
    </message>
    <message>
        <source>The trace of %1 is above.</source>
        <translation>%1 的波形见上文。</translation>
    </message>
</context>
<context>
    <name>kestro::ReportRender</name>
    <message>
        <source>kestro-setup: cannot read the test from %1: %2</source>
        <translation>kestro-setup：无法从 %1 读取测试：%2</translation>
    </message>
    <message>
        <source>kestro-setup: %1 holds no button test that this version can read</source>
        <translation>kestro-setup：%1 不含此版本可读取的按键测试</translation>
    </message>
    <message>
        <source>kestro-setup: could not save %1: %2.</source>
        <translation>kestro-setup：无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>kestro-setup: --render-report takes the test&apos;s file and the PDF&apos;s</source>
        <translation>kestro-setup：--render-report 需要测试文件和 PDF 文件</translation>
    </message>
</context>
<context>
    <name>kestro::SettingsFileActions</name>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>载入设置</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings of %1 to the board %2?</source>
        <translation>
            <numerusform>将 %1 中的 %n 项设置写入控制板 %2？</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestro settings (*.json)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Kestro 设置文件 (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>kestro::TestReportDialog</name>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>测试报告</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Tried</source>
        <translation>已测试</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>按下次数</translation>
    </message>
    <message>
        <source>Bounces</source>
        <translation>抖动次数</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Steps, first button</source>
        <translation>步数（第一个按键）</translation>
    </message>
    <message>
        <source>Steps, second button</source>
        <translation>步数（第二个按键）</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>保存 CSV…</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Save Test Report</source>
        <translation>保存测试报告</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Nothing to test yet: no board is open. Plug in a Kestro board, then press its buttons and turn its encoders; what they do shows here.</source>
        <translation>暂无可测试的内容：没有打开的控制板。请插上 Kestro 控制板，然后按它的按键、转它的编码器，结果会显示在这里。</translation>
    </message>
    <message>
        <source>Test Report: %1, %2</source>
        <translation>测试报告：%1，%2</translation>
    </message>
    <message>
        <source>Test Report: %1, version %2, %3</source>
        <translation>测试报告：%1，版本 %2，%3</translation>
    </message>
    <message>
        <source>Board %1, tested since %2.</source>
        <translation>控制板 %1，自 %2 起测试。</translation>
    </message>
    <message>
        <source>Board %1, version %2, tested since %3.</source>
        <translation>控制板 %1，版本 %2，自 %3 起测试。</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Length unknown: %1.</source>
        <translation>时长未知：%1。</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>已保存到 %1。</translation>
    </message>
    <message>
        <source>Shortest press (ms)</source>
        <translation>最短按下时长 (ms)</translation>
    </message>
    <message>
        <source>Longest press (ms)</source>
        <translation>最长按下时长 (ms)</translation>
    </message>
    <message>
        <source>Steps against the turn</source>
        <translation>反向步数</translation>
    </message>
    <message>
        <source>Encoder %1 drives B%2: its pulses are steps, which are not judged as bounces.</source>
        <translation>编码器 %1 驱动 B%2：它的脉冲是步，不算作抖动。</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>编码器 %1</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>波形：%1</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>保存 PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>结论</translation>
    </message>
</context>
<context>
    <name>kestro::TraceDialog</name>
    <message>
        <source>The wheel or + and − zoom; Shift with the wheel, the arrow keys or dragging move along; Home shows all that is kept, End the latest.</source>
        <translation>滚轮或 + 和 − 缩放；按住 Shift 滚动、方向键或拖动可平移；Home 显示全部保留的记录，End 显示最新的。</translation>
    </message>
    <message>
        <source>encoder %1 (B%2 and B%3)</source>
        <translation>编码器 %1（B%2 和 B%3）</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>%1 的波形</translation>
    </message>
    <message>
        <source>Each pulse of B%1 is a step one way, each of B%2 a step the other way; a step against the turn is ringed. A bracket shows one frame of a game at 60 frames a second beside a pulse shorter than it.</source>
        <translation>B%1 的每个脉冲是向一个方向的一步，B%2 的每个脉冲是向另一方向的一步；反向的步用圆圈标出。短于一帧的脉冲旁，括线标出 60 帧/秒游戏的一帧。</translation>
    </message>
    <message>
        <source>High while pressed, low while released, each change at the time its report came. Shaded: a bounce, a press within %1 ms of the release before it or one shorter than %2 ms.</source>
        <translation>按下时在上，松开时在下，每次变化位于其报告到达的时间。阴影为抖动：在上次松开后 %1 ms 内的按下，或短于 %2 ms 的按下。</translation>
    </message>
    <message>
        <source>Showing %1 to %2 ms. %3</source>
        <translation>显示 %1 至 %2&#xa0;ms。%3</translation>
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
        <translation>按下</translation>
    </message>
    <message>
        <source>released</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>released %1, under %2: a bounce</source>
        <translation>松开 %1，不足 %2：抖动</translation>
    </message>
    <message>
        <source>pressed %1, under %2: a bounce</source>
        <translation>按下 %1，不足 %2：抖动</translation>
    </message>
    <message>
        <source>pulse %1; one frame at 60 Hz: %2</source>
        <translation>脉冲 %1；60 Hz 下一帧：%2</translation>
    </message>
    <message>
        <source>against the turn</source>
        <translation>反向</translation>
    </message>
</context>
<context>
    <name>kestro::frmMain</name>
    <message>
        <source>Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.</source>
        <translation>编码器 %1。编码器 1 至 8 在左列从上往下排列，9 至 16 在右列。</translation>
    </message>
    <message>
        <source>A ring inside a lamp: its button was pressed since the test began. A zigzag: it bounced. Rest the pointer on a lamp for its figures; Test Report… gives the verdicts.</source>
        <translation>指示灯内的圆环：该按键自测试开始以来被按下过。锯齿：出现过抖动。把鼠标指针停在指示灯上可查看其数据；“测试报告…”给出结论。</translation>
    </message>
    <message>
        <source>Test Report…</source>
        <translation>测试报告…</translation>
    </message>
    <message>
        <source>Reset Test</source>
        <translation>重置测试</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>测试报告</translation>
    </message>
    <message>
        <source>Last pressed: none yet</source>
        <translation>最近按下：暂无</translation>
    </message>
    <message numerus="yes">
        <source>Last pressed: %1 and %n more</source>
        <translation>
            <numerusform>最近按下：%1 等另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Last pressed: %1</source>
        <translation>最近按下：%1</translation>
    </message>
    <message>
        <source>Serial number of the open board</source>
        <translation>当前控制板的序列号</translation>
    </message>
    <message>
        <source>Self diagnostic</source>
        <translation>自检</translation>
    </message>
    <message>
        <source>Saves the open board&apos;s settings to a file, as kestroctl backup does.</source>
        <translation>把当前控制板的设置保存到文件，作用与 kestroctl backup 相同。</translation>
    </message>
    <message>
        <source>Writes the settings of a file to the open board: it shows what would change and asks first.</source>
        <translation>把文件中的设置写入当前控制板：会先列出将要更改的内容并请你确认。</translation>
    </message>
    <message>
        <source>Button lamps</source>
        <translation>按键指示灯</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>控制板信息</translation>
    </message>
    <message>
        <source>Rotary encoders</source>
        <translation>旋转编码器</translation>
    </message>
    <message>
        <source>Windows buttons</source>
        <extracomment>The board&apos;s buttons as Windows numbers them for games; not the Windows key of a keyboard.</extracomment>
        <translation>Windows 识别的按键</translation>
    </message>
    <message>
        <source>Encoder %1 mode, buttons %2</source>
        <translation>编码器 %1 模式，按键 %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Not available: %1.</source>
        <translation>不可用：%1。</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Self &amp;Diagnostic</source>
        <translation>自检(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>载入(&amp;L)…</translation>
    </message>
    <message>
        <source>Self diagnostic: %1</source>
        <translation>自检：%1</translation>
    </message>
    <message>
        <source>Joystick buttons</source>
        <extracomment>The board&apos;s buttons as the system numbers them for games.</extracomment>
        <translation>游戏杆按键</translation>
    </message>
    <message>
        <source>Asks the board to check itself.</source>
        <translation>让控制板自行检查。</translation>
    </message>
    <message>
        <source>Show the Trace of Encoder %1 (B%2)…</source>
        <translation>显示编码器 %1（B%2）的波形…</translation>
    </message>
    <message>
        <source>Show the Trace of B%1…</source>
        <translation>显示 B%1 的波形…</translation>
    </message>
</context>
</TS>
