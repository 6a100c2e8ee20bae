<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <source>close any other program that uses it, then unplug and replug the board</source>
        <translation>feche qualquer outro programa que a esteja usando e depois desconecte e reconecte a placa</translation>
    </message>
    <message>
        <source>the udev rule is installed: unplug and replug the board</source>
        <translation>a regra udev já está instalada: desconecte e reconecte a placa</translation>
    </message>
    <message>
        <source>install the udev rule %1, then unplug and replug the board</source>
        <translation>instale a regra udev %1 e depois desconecte e reconecte a placa</translation>
    </message>
    <message>
        <source>Access to the Kestro board at %1 was refused: %2.</source>
        <translation>O acesso à placa Kestro em %1 foi negado: %2.</translation>
    </message>
    <message>
        <source>To install it, run: %1</source>
        <translation>Para instalá-la, execute: %1</translation>
    </message>
</context>
<context>
    <name>Board help</name>
    <message>
        <source>No Kestro board found: plug one in. Device Manager shows a Kestro board with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware IDs; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Nenhuma placa Kestro encontrada: conecte uma. O Gerenciador de Dispositivos mostra uma placa Kestro com VID_%1 e PID_%2 a PID_%3 ou PID_%4 a PID_%5 entre os IDs de hardware; se nenhuma aparecer, tente outro cabo ou porta. Para explorar sem placa, rode o kestro-demo.</translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in. lsusb shows a Kestro board as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Nenhuma placa Kestro encontrada: conecte uma. O lsusb mostra uma placa Kestro como ID %1:%2 a %1:%3 ou %1:%4 a %1:%5; se nenhuma aparecer, tente outro cabo ou porta. Para explorar sem placa, rode o kestro-demo.</translation>
    </message>
</context>
<context>
    <name>ButtonTest</name>
    <message>
        <source>held when the test began</source>
        <translation>pressionado quando o teste começou</translation>
    </message>
    <message>
        <source>reports were lost</source>
        <translation>houve relatórios perdidos</translation>
    </message>
    <message>
        <source>the board was unplugged</source>
        <translation>a placa foi desconectada</translation>
    </message>
    <message>
        <source>still held</source>
        <translation>ainda pressionado</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 buttons tried</source>
        <comment>%n of %1 buttons tried</comment>
        <translation>
            <numerusform>%n de %1 botões testados</numerusform>
            <numerusform>%n de %1 botões testados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports lost</source>
        <comment>about %n report lost</comment>
        <translation>
            <numerusform>cerca de %n relatório perdido</numerusform>
            <numerusform>cerca de %n relatórios perdidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n reports lost</source>
        <comment>at least %n report lost</comment>
        <translation>
            <numerusform>pelo menos %n relatório perdido</numerusform>
            <numerusform>pelo menos %n relatórios perdidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports lost</source>
        <comment>%n report lost</comment>
        <translation>
            <numerusform>%n relatório perdido</numerusform>
            <numerusform>%n relatórios perdidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n lost</source>
        <comment>about %n lost</comment>
        <translation>
            <numerusform>perdidos: cerca de %n</numerusform>
            <numerusform>perdidos: cerca de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n lost</source>
        <comment>at least %n lost</comment>
        <translation>
            <numerusform>perdidos: pelo menos %n</numerusform>
            <numerusform>perdidos: pelo menos %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>%n lost</comment>
        <translation>
            <numerusform>perdidos: %n</numerusform>
            <numerusform>perdidos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, reports may have been lost</source>
        <translation>%1, pode ter havido relatórios perdidos</translation>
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
            <numerusform>acionamentos: %n</numerusform>
            <numerusform>acionamentos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bounces</source>
        <comment>%n bounce</comment>
        <translation>
            <numerusform>rebotes: %n</numerusform>
            <numerusform>rebotes: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <comment>%n report</comment>
        <translation>
            <numerusform>relatórios: %n</numerusform>
            <numerusform>relatórios: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>A short between their wires, or a matrix ghost?</source>
        <translation>Curto entre os fios deles ou botão fantasma (ghosting) na matriz?</translation>
    </message>
    <message>
        <source>B%1 and B%2 were never pressed alone: always together. %3</source>
        <translation>B%1 e B%2 nunca foram pressionados sozinhos: sempre juntos. %3</translation>
    </message>
    <message>
        <source>B%1 was never pressed alone: always with %2. %3</source>
        <translation>B%1 nunca foi pressionado sozinho: sempre com %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Encoder %1: %2 of %n steps against the turn. A worn or bouncing contact, or the wrong mode?</source>
        <comment>Encoder %1: %2 of %n step against the turn. A worn or bouncing contact, or the wrong mode?</comment>
        <translation>
            <numerusform>Encoder %1: %2 de %n passo contra o giro. Contato gasto ou com rebote, ou o modo errado?</numerusform>
            <numerusform>Encoder %1: %2 de %n passos contra o giro. Contato gasto ou com rebote, ou o modo errado?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoders %1 pulse for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss their steps. A pulse width of %4 ms would do.</source>
        <comment>Encoder %1 pulses for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss its steps. A pulse width of %4 ms would do.</comment>
        <translation>
            <numerusform>O encoder %1 gera pulsos de apenas %2&#xa0;ms, menos que um frame de um jogo a 60 frames por segundo (%3&#xa0;ms): o jogo pode perder os passos dele. Uma duração do pulso de %4&#xa0;ms resolveria.</numerusform>
            <numerusform>Os encoders %1 geram pulsos de apenas %2&#xa0;ms, menos que um frame de um jogo a 60 frames por segundo (%3&#xa0;ms): o jogo pode perder os passos deles. Uma duração do pulso de %4&#xa0;ms resolveria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</source>
        <comment>One button bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</comment>
        <translation>
            <numerusform>Um botão teve rebote: %1. Um acionamento até %2&#xa0;ms depois de o mesmo botão ser solto, ou um mais curto que %3&#xa0;ms, é um rebote. Contato gasto ou sujo?</numerusform>
            <numerusform>%n botões tiveram rebote: %1. Um acionamento até %2&#xa0;ms depois de o mesmo botão ser solto, ou um mais curto que %3&#xa0;ms, é um rebote. Contato gasto ou sujo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to judge yet: no button was pressed and no encoder turned.</source>
        <translation>Nada para avaliar ainda: nenhum botão foi pressionado e nenhum encoder foi girado.</translation>
    </message>
    <message>
        <source>reports may have been lost</source>
        <translation>pode ter havido relatórios perdidos</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>it is a symbolic link; give the name of the file it points to instead</source>
        <translation>é um link simbólico; informe o nome do arquivo para o qual ele aponta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is read-only; make it writable first, or save under another name</source>
        <translation>é somente leitura; libere a gravação antes ou salve com outro nome</translation>
    </message>
    <message>
        <source>%1; the file may be cut short, and the whole new one is kept as %2 in the same folder</source>
        <translation>%1; o arquivo pode ter ficado incompleto, e o novo, inteiro, foi guardado como %2 na mesma pasta</translation>
    </message>
    <message>
        <source>%1; the new file is kept as %2 and the old one as %3, in the same folder</source>
        <translation>%1; o arquivo novo foi guardado como %2 e o antigo como %3, na mesma pasta</translation>
    </message>
    <message>
        <source>%1; the old file is gone, and the new one is kept as %2 in the same folder</source>
        <translation>%1; o arquivo antigo não existe mais, e o novo foi guardado como %2 na mesma pasta</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the system gave no reason</source>
        <translation>o sistema não informou o motivo</translation>
    </message>
</context>
<context>
    <name>GameSight</name>
    <message numerus="yes">
        <source>Games see all %n buttons.</source>
        <comment>Games see all %n buttons.</comment>
        <translation>
            <numerusform>Os jogos veem todos os %n botões.</numerusform>
            <numerusform>Os jogos veem todos os %n botões.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games see none of the board&apos;s %n buttons.</source>
        <comment>Games see none of the board&apos;s %n buttons.</comment>
        <translation>
            <numerusform>Os jogos não veem nenhum dos %n botões da placa.</numerusform>
            <numerusform>Os jogos não veem nenhum dos %n botões da placa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games see buttons 1–%1 of %2 (the Linux joystick interface stops at %1).</source>
        <translation>Os jogos veem os botões 1–%1 de %2 (a interface de joystick do Linux vai só até %1).</translation>
    </message>
    <message numerus="yes">
        <source>Games see %1 of the board&apos;s %n buttons: %2.</source>
        <comment>Games see %1 of the board&apos;s %n buttons: %2.</comment>
        <translation>
            <numerusform>Os jogos veem %1 dos %n botões da placa: %2.</numerusform>
            <numerusform>Os jogos veem %1 dos %n botões da placa: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game sees this board: the system made no joystick of it.</source>
        <translation>Nenhum jogo vê esta placa: o sistema não a reconheceu como joystick.</translation>
    </message>
    <message>
        <source>Games read buttons from an input device that the kernel makes of a joystick or gamepad, and it made none of this board. Only programs that read the board&apos;s HID node, as this one does, see its buttons.</source>
        <translation>Os jogos leem os botões de um dispositivo de entrada que o kernel cria para um joystick ou gamepad, e ele não criou nenhum para esta placa. Só os programas que leem o nó HID da placa, como este, veem os botões dela.</translation>
    </message>
    <message>
        <source>Buttons %1 have no key code in the board&apos;s input device, so no program that reads joysticks (games, SDL, evdev, joydev) sees them; only programs that read the board&apos;s HID node do, as this one does.</source>
        <translation>Os botões %1 não têm código de tecla no dispositivo de entrada da placa, então nenhum programa que lê joysticks (jogos, SDL, evdev, joydev) os vê; só os programas que leem o nó HID da placa os veem, como este.</translation>
    </message>
    <message>
        <source>Every button has a key code in the board&apos;s input device.</source>
        <translation>Todos os botões têm um código de tecla no dispositivo de entrada da placa.</translation>
    </message>
    <message>
        <source>Games read them through %1, which you may read.</source>
        <translation>Os jogos os leem por %1, que você tem permissão para ler.</translation>
    </message>
    <message>
        <source>Games you run cannot read %1, the node that carries the buttons.</source>
        <translation>Os jogos que você roda não conseguem ler %1, o nó que transmite os botões.</translation>
    </message>
    <message>
        <source>The system lets only some users read %1: start the game from the desktop you are logged in at, or have the administrator give you the node&apos;s group.</source>
        <translation>O sistema deixa só alguns usuários lerem %1: inicie o jogo pela área de trabalho em que você está logado ou peça ao administrador para pôr você no grupo do nó.</translation>
    </message>
    <message>
        <source>DirectInput games see buttons 1–128, the Game Controllers panel shows only 1–32, and XInput games see none.</source>
        <translation>Jogos DirectInput veem os botões 1–128, o painel Controladores de jogo mostra só 1–32 e jogos XInput não veem nenhum.</translation>
    </message>
    <message>
        <source>Windows hands a joystick&apos;s first 128 buttons to games through DirectInput. Its Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and up look dead there while games see them. XInput is for gamepads of the Xbox kind only.</source>
        <translation>O Windows passa os primeiros 128 botões de um joystick aos jogos pelo DirectInput. O painel Controladores de jogo (joy.cpl) mostra só os 32 primeiros, então os botões a partir do 33 parecem mortos ali, mas os jogos os veem. O XInput serve só para gamepads do tipo Xbox.</translation>
    </message>
    <message>
        <source>Windows names this board “%1”, the name it kept from the first board it saw with these IDs.</source>
        <translation>O Windows chama esta placa de “%1”, o nome que guardou da primeira placa que viu com estes IDs.</translation>
    </message>
    <message>
        <source>To have it shown by its own name again, delete the key %1 (in regedit, or with reg delete &quot;%1&quot; /f) and plug the board in again.</source>
        <translation>Para ela voltar a aparecer com o próprio nome, apague a chave %1 (no regedit ou com reg delete &quot;%1&quot; /f) e conecte a placa de novo.</translation>
    </message>
</context>
<context>
    <name>GamesReceived</name>
    <message numerus="yes">
        <source>Games received all %n buttons pressed.</source>
        <comment>Games received the %n button pressed.</comment>
        <translation>
            <numerusform>Os jogos receberam o botão acionado (%n).</numerusform>
            <numerusform>Os jogos receberam todos os %n botões acionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reach them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Os jogos receberam %1 de %n botão acionado: %2 nunca chega a eles.</numerusform>
            <numerusform>Os jogos receberam %1 dos %n botões acionados: %2 nunca chegam a eles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Which presses reach games is measured only where you may read %1. Logged-in users normally may read joysticks: run this program from the desktop you are logged in at.</source>
        <translation>Quais acionamentos chegam aos jogos só é medido onde você pode ler %1. Usuários logados normalmente podem ler joysticks: rode este programa a partir da área de trabalho em que você está logado.</translation>
    </message>
    <message>
        <source>Games do not receive this board&apos;s presses while another program holds it.</source>
        <translation>Os jogos não recebem os acionamentos desta placa enquanto outro programa a retém.</translation>
    </message>
    <message>
        <source>Another program took the board&apos;s input device for itself (EVIOCGRAB), so its presses reach that program alone. Close it (a key mapper, a remote desktop, a controller tool) and games receive them again.</source>
        <translation>Outro programa tomou para si o dispositivo de entrada da placa (EVIOCGRAB), então os acionamentos chegam só a ele. Feche-o (um remapeador de teclas, uma área de trabalho remota, uma ferramenta de controle) e os jogos voltam a recebê-los.</translation>
    </message>
    <message>
        <source>Windows lists no game controller for this board: games do not see it.</source>
        <translation>O Windows não lista nenhum controlador de jogo para esta placa: os jogos não a veem.</translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reaches them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Os jogos receberam %1 de %n botão acionado: %2 nunca chega a eles.</numerusform>
            <numerusform>Os jogos receberam %1 dos %n botões acionados: %2 nunca chega a eles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The button test&lt;/b&gt; only listens: it writes nothing to the board. Press every switch and turn every encoder. A ring inside a lamp marks a button pressed since the test began, a zigzag at its foot one that bounced; the legend under the lamps says so, and the pointer resting on a lamp shows its figures. “Last pressed” names the latest. Test Report… names the board and gives the verdicts: buttons never pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too short for a game with the pulse width that would do, bounces, or no fault with the figures behind it. A button held when the test begins or is reset counts as pressed once, its length unknown. Reset Test starts again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O teste de botões&lt;/b&gt; só escuta: não grava nada na placa. Pressione cada chave e gire cada encoder. Um anel dentro de um indicador marca um botão pressionado desde o início do teste; um zigue-zague na base, um que teve rebote. A legenda sob os indicadores explica isso, e o ponteiro parado sobre um indicador mostra os números dele. “Último pressionado” mostra o mais recente. Relatório… mostra a placa e dá os vereditos: botões nunca pressionados sozinhos (curto ou botão fantasma na matriz), passos de encoder contra o giro, pulsos curtos demais para um jogo, com a duração do pulso que resolveria, rebotes, ou nenhuma falha, com os números que a mostram. Um botão pressionado quando o teste começa ou é reiniciado conta como um acionamento, de duração desconhecida. Reiniciar teste começa de novo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (the same work from a command prompt)</source>
        <translation>%1 (o mesmo pelo prompt de comando)</translation>
    </message>
    <message>
        <source>%1, and %2 for the same work from a terminal</source>
        <translation>%1, e %2 para fazer o mesmo pelo terminal</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configures and tests Kestro USB button-box boards: it lists the boards attached by serial number, shows the 128 buttons of the open board live, writes each setting change to the board at once and runs the board&apos;s self diagnostic.&lt;/p&gt;%6&lt;p&gt;Keys: Ctrl+S Save…, Ctrl+O Load…, Ctrl+Q quit, F1 this help.&lt;/p&gt;&lt;p&gt;Manual: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>The manual pages and the README are in English. Keys as the keyboard labels them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configura e testa placas USB de button box Kestro: lista as placas conectadas pelo número de série, mostra ao vivo os 128 botões da placa aberta, grava na placa na hora cada mudança de configuração e executa o autodiagnóstico da placa.&lt;/p&gt;%6&lt;p&gt;Teclas: Ctrl+S Salvar…, Ctrl+O Carregar…, Ctrl+Q sair, F1 esta ajuda.&lt;/p&gt;&lt;p&gt;Manual (em inglês): %2&lt;br&gt;README (em inglês): %3&lt;/p&gt;&lt;p&gt;Licença: %4&lt;br&gt;Site: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>README.md at the top of the source tree</source>
        <translation>README.md na raiz do código-fonte</translation>
    </message>
    <message>
        <source>About Kestro Setup</source>
        <translation>Sobre o Kestro Setup</translation>
    </message>
</context>
<context>
    <name>LampFigures</name>
    <message>
        <source>B%1: not pressed since the test began.</source>
        <translation>B%1: não pressionado desde o início do teste.</translation>
    </message>
    <message numerus="yes">
        <source>Presses: %n</source>
        <translation>
            <numerusform>Acionamentos: %n</numerusform>
            <numerusform>Acionamentos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Length: %1 ms</source>
        <translation>Duração: %1&#xa0;ms</translation>
    </message>
    <message>
        <source>Lengths: %1 to %2 ms</source>
        <translation>Durações: %1 a %2&#xa0;ms</translation>
    </message>
    <message>
        <source>Length unknown: %1</source>
        <translation>Duração desconhecida: %1</translation>
    </message>
    <message>
        <source>Steps of encoder %1, not presses</source>
        <translation>Passos do encoder %1, não acionamentos</translation>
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
        <translation>Nunca pressionado sozinho: sempre com %1</translation>
    </message>
</context>
<context>
    <name>LampGrid</name>
    <message>
        <source>%1, no game sees it</source>
        <translation>%1, nenhum jogo o vê</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>tried, bounced</source>
        <translation>testado, com rebote</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>testado</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>não testado</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>linha %1, coluna %2, %3</translation>
    </message>
    <message>
        <source>pressed, %1</source>
        <translation>pressionado, %1</translation>
    </message>
    <message>
        <source>released</source>
        <translation>solto</translation>
    </message>
    <message>
        <source>released and pressed again</source>
        <translation>solto e pressionado de novo</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>pressionado</translation>
    </message>
    <message numerus="yes">
        <source>pressed %n times, held</source>
        <translation>
            <numerusform>pressionado %n vez, mantido</numerusform>
            <numerusform>pressionado %n vezes, mantido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pressed and released %n times</source>
        <translation>
            <numerusform>pressionado e solto %n vez</numerusform>
            <numerusform>pressionado e solto %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>pressed and released</source>
        <translation>pressionado e solto</translation>
    </message>
    <message>
        <source>pressed and released, %1 ms</source>
        <translation>pressionado e solto, %1 ms</translation>
    </message>
    <message>
        <source>%1, its presses reached no game</source>
        <translation>%1, seus acionamentos não chegaram a nenhum jogo</translation>
    </message>
</context>
<context>
    <name>LampLegend</name>
    <message>
        <source>held now</source>
        <translation>pressionado</translation>
    </message>
    <message>
        <source>A red lamp: its button is held now.</source>
        <translation>Indicador vermelho: o botão está pressionado agora.</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>testado</translation>
    </message>
    <message>
        <source>A ring inside the lamp&apos;s edge: its button was pressed since the test began.</source>
        <translation>Um anel dentro da borda do indicador: o botão foi acionado desde o início do teste.</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>com rebote</translation>
    </message>
    <message>
        <source>A zigzag along the lamp&apos;s foot: its contact bounced.</source>
        <translation>Um zigue-zague na base do indicador: o contato teve rebote.</translation>
    </message>
    <message>
        <source>What the lamps show</source>
        <translation>O que os indicadores mostram</translation>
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
        <translation>%1 foi salvo da placa %2.</translation>
    </message>
    <message>
        <source>%1 was made from %2, version %3.</source>
        <translation>%1 foi salvo da placa %2, versão %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; nothing was written.</source>
        <translation>Não foi possível ler %1: %2; nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 was not loaded: %2; nothing was written.</source>
        <translation>%1 não foi carregado: %2; nada foi gravado.</translation>
    </message>
    <message>
        <source>it is not a Kestro settings file</source>
        <translation>não é um arquivo de configurações Kestro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Kestro Setup</source>
        <translation>foi criado por uma versão mais nova do Kestro Setup</translation>
    </message>
    <message>
        <source>it holds a setting this version of Kestro Setup does not know: %1</source>
        <translation>contém uma configuração que esta versão do Kestro Setup não conhece: %1</translation>
    </message>
    <message>
        <source>it gives a setting a value this version of Kestro Setup does not know: %1</source>
        <translation>dá a uma configuração um valor que esta versão do Kestro Setup não conhece: %1</translation>
    </message>
    <message>
        <source>it gives %1 a value this version of Kestro Setup does not know: %2</source>
        <translation>traz para %1 um valor que esta versão do Kestro Setup não conhece: %2</translation>
    </message>
    <message>
        <source>the board did not accept %1</source>
        <translation>a placa não aceitou %1</translation>
    </message>
    <message>
        <source>the board does not hold %1 as the file has it</source>
        <translation>a placa não ficou com %1 igual ao arquivo</translation>
    </message>
    <message>
        <source>the board did not report %1 afterwards</source>
        <translation>a placa não informou %1 depois</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>After loading %1, %2.</source>
        <translation>Depois de carregar %1, %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sem valor</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has an unknown one)</source>
        <translation>%1 (requer a versão %2; a versão da placa é desconhecida)</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has %3)</source>
        <translation>%1 (requer a versão %2; a placa tem a %3)</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was written.</source>
        <translation>%1 parou de responder enquanto a janela estava aberta; nada foi gravado.</translation>
    </message>
    <message>
        <source>The board did not report its settings; nothing was written.</source>
        <translation>A placa não informou suas configurações; nada foi gravado.</translation>
    </message>
    <message>
        <source>Nothing was written: this board does not admit %1 from %2.</source>
        <translation>Nada foi gravado: esta placa não aceita %1 de %2.</translation>
    </message>
    <message>
        <source>The board already holds every setting of %1.</source>
        <translation>A placa já tem todas as configurações de %1.</translation>
    </message>
    <message>
        <source>Nothing was written from %1.</source>
        <translation>Nada de %1 foi gravado.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 written and read back.</source>
        <comment>%n setting of %1 written and read back.</comment>
        <translation>
            <numerusform>%n configuração de %1 gravada e conferida.</numerusform>
            <numerusform>%n configurações de %1 gravadas e conferidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a Kestro settings file (its text breaks off at line %1, column %2)</source>
        <translation>não é um arquivo de configurações Kestro (o texto se interrompe na linha %1, coluna %2)</translation>
    </message>
</context>
<context>
    <name>NoFault</name>
    <message>
        <source>No fault seen in %1 and %2.</source>
        <translation>Nenhuma falha encontrada (%1; %2).</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>acionamentos: %n</numerusform>
            <numerusform>acionamentos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n encoder steps</source>
        <comment>%n encoder step</comment>
        <translation>
            <numerusform>passos de encoder: %n</numerusform>
            <numerusform>passos de encoder: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>%1: no display to open the window on (kestroctl works without one)
</source>
        <translation>%1: não há tela onde abrir a janela (o kestroctl funciona sem tela)
</translation>
    </message>
    <message>
        <source>%1: the window could not start. Qt said:
</source>
        <translation>%1: não foi possível abrir a janela. O Qt disse:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1: %2
Tente “%1 --help”.
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Exibe esta ajuda.</translation>
    </message>
    <message>
        <source>The open board turns all 128 lamps on and off at every poll, to try a screen reader under load.</source>
        <translation>A placa aberta acende e apaga os 128 indicadores a cada leitura, para testar um leitor de tela sob carga.</translation>
    </message>
    <message>
        <source>%1 (demo: simulated boards)</source>
        <translation>%1 (demo: placas simuladas)</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opção desconhecida %1.</translation>
    </message>
    <message>
        <source>Configures and tests Kestro USB button-box boards. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Configura e testa placas USB de button box Kestro. As opções do Qt (-platform, -style …) também são aceitas.</translation>
    </message>
    <message>
        <source>The Kestro Setup window on two simulated boards, without any hardware. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>A janela do Kestro Setup com duas placas simuladas, sem nenhum hardware. As opções do Qt (-platform, -style …) também são aceitas.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>The board did not report all its settings; nothing was saved.</source>
        <translation>A placa não informou todas as configurações; nada foi salvo.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Configurações salvas em %1.</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was saved.</source>
        <translation>%1 parou de responder enquanto a janela estava aberta; nada foi salvo.</translation>
    </message>
</context>
<context>
    <name>Self diagnostic</name>
    <message>
        <source>Asks the board to check itself. The result, beside the button and on the status line, is Passed, or Failed on B and the number of the button input that failed (Failed on B17).</source>
        <translation>Pede à placa que verifique a si mesma. O resultado, ao lado do botão e na linha de status, é Aprovado, ou Falhou em B e o número da entrada de botão que falhou (Falhou em B17).</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Failed on B%1</source>
        <translation>Falhou em B%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>How long the button pulse of one encoder step lasts. A game that reads the buttons 60 times a second can miss a pulse shorter than about 17 ms.</source>
        <translation>Quanto dura o pulso de botão de um passo do encoder. Um jogo que lê os botões 60 vezes por segundo pode perder um pulso mais curto que uns 17&#xa0;ms.</translation>
    </message>
    <message>
        <source>On: turning a rotary switch produces button pulses, for a game that takes one press per position. Off: for a game that reads where the switch stands. To see which you have, turn a switch with the button test running: a pulse lights the lamp of the position briefly; otherwise the lamp of the position the switch stands at stays lit.</source>
        <translation>Ativo: girar uma chave rotativa gera pulsos de botão, para um jogo que espera um acionamento por posição. Inativo: para um jogo que lê em que posição a chave está. Para ver qual está valendo, gire uma chave com o teste de botões rodando: um pulso acende o indicador da posição por um instante; senão, o indicador da posição em que a chave está fica aceso.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: Auto, or 2 to 33, on boards of version %1. Leave it at Auto unless the button test shows a switch&apos;s positions on other lamps than those you wired them to; then try the starting position that puts them there. To check, turn each switch through its positions with the button test running and watch which lamps light.</source>
        <translation>A posição a partir da qual a placa conta as chaves rotativas: Auto, ou 2 a 33, em placas da versão %1. Deixe em Auto, a não ser que o teste de botões mostre as posições de uma chave em indicadores diferentes dos que você ligou; nesse caso, tente a posição inicial que as coloque lá. Para conferir, gire cada chave por todas as posições com o teste de botões rodando e veja quais indicadores acendem.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>inativo</translation>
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
        <translation>Chave rotativa gera pulsos de botão</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>Rotary switches starting position</source>
        <translation>Posição inicial das chaves rotativas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 ou mais recente</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Counting mode of rotary encoder %1; encoders 1 to 8 run down the left column, 9 to 16 down the right. Each step of the encoder pulses %2 one way and %3 the other; with Off it drives neither. Encoders differ in how many steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them differently: choose the mode in which one click makes one step. To check, turn the knob one click at a time and watch lamps %4 and %5, or the steps in the test report: if one click makes two steps, or none, try another mode.</source>
        <translation>Modo de contagem do encoder rotativo %1; os encoders 1 a 8 ficam na coluna da esquerda, 9 a 16 na da direita. Cada passo do encoder pulsa %2 num sentido e %3 no outro; no modo inativo, não aciona nenhum dos dois. Os encoders diferem em quantos passos um clique do knob gera, e 1:1, 1:2 e 1:4 contam esses passos de jeitos diferentes: escolha o modo em que um clique gera um passo. Para conferir, gire o knob um clique por vez e observe os indicadores %4 e %5, ou os passos no relatório: se um clique gerar dois passos, ou nenhum, tente outro modo.</translation>
    </message>
    <message>
        <source>Choose the mode in which one click of the knob makes one step.</source>
        <translation>Escolha o modo em que um clique do knob gera um passo.</translation>
    </message>
    <message>
        <source>How long the button pulse of one encoder step lasts.</source>
        <translation>Quanto dura o pulso de botão de um passo do encoder.</translation>
    </message>
    <message>
        <source>On: each position a rotary switch passes gives a button pulse; off: the button of its position stays held.</source>
        <translation>Ativo: cada posição por que passa uma chave rotativa gera um pulso de botão; inativo: o botão da posição dela fica pressionado.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: leave it at Auto unless the button test shows otherwise.</source>
        <translation>A posição a partir da qual a placa conta as chaves rotativas: deixe em Auto, a não ser que o teste de botões mostre outra coisa.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 did not answer the self diagnostic.</source>
        <translation>%1 não respondeu ao autodiagnóstico.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 passed.</source>
        <translation>%1 foi aprovada no autodiagnóstico.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 failed on B%2.</source>
        <translation>O autodiagnóstico de %1 falhou em B%2.</translation>
    </message>
    <message>
        <source>%1 could not be opened; %2 is open now.</source>
        <translation>Não foi possível abrir %1; %2 está aberta agora.</translation>
    </message>
    <message>
        <source>%1 stopped answering; %2 is open now.</source>
        <translation>%1 parou de responder; %2 está aberta agora.</translation>
    </message>
    <message>
        <source>%1 was unplugged; %2 is open now.</source>
        <translation>%1 foi desconectada; %2 está aberta agora.</translation>
    </message>
    <message>
        <source>%1 is back: pick it in the serial list.</source>
        <translation>%1 voltou: escolha-a na lista de números de série.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>encoder %1</translation>
    </message>
    <message>
        <source>pulse width</source>
        <translation>duração do pulso</translation>
    </message>
    <message>
        <source>rotary switch button pulses</source>
        <translation>pulsos de botão das chaves rotativas</translation>
    </message>
    <message>
        <source>rotary switches starting position</source>
        <translation>posição inicial das chaves rotativas</translation>
    </message>
    <message>
        <source>Encoder %1 set to %2.</source>
        <translation>Encoder %1 definido como %2.</translation>
    </message>
    <message>
        <source>Pulse width set to %1.</source>
        <translation>Duração do pulso definida como %1.</translation>
    </message>
    <message>
        <source>Rotary switch button pulses set to %1.</source>
        <translation>Pulsos de botão das chaves rotativas: %1.</translation>
    </message>
    <message>
        <source>Rotary switches starting position set to %1.</source>
        <translation>Posição inicial das chaves rotativas definida como %1.</translation>
    </message>
    <message>
        <source>The board did not accept %1.</source>
        <translation>A placa não aceitou %1.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version unknown.</source>
        <translation>Aberta: %1, número de série %2, versão desconhecida.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version %3.</source>
        <translation>Aberta: %1, número de série %2, versão %3.</translation>
    </message>
    <message>
        <source>The board does not answer its settings requests: unplug it and plug it in again.</source>
        <translation>A placa não responde aos pedidos de configuração: desconecte-a e conecte-a de novo.</translation>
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
        <translation>Nenhuma placa Kestro encontrada: conecte uma.</translation>
    </message>
    <message>
        <source>A Kestro board is plugged in, but the system refused access to it.</source>
        <translation>Uma placa Kestro está conectada, mas o sistema negou o acesso a ela.</translation>
    </message>
    <message>
        <source>Looking for a Kestro board…</source>
        <translation>Procurando uma placa Kestro…</translation>
    </message>
    <message>
        <source>Board %1 stopped answering: looking for a board…</source>
        <translation>A placa %1 parou de responder: procurando uma placa…</translation>
    </message>
    <message>
        <source>Board %1 could not be opened: looking for a board…</source>
        <translation>Não foi possível abrir a placa %1: procurando uma placa…</translation>
    </message>
    <message>
        <source>The lamps show the test of %1, resumed.</source>
        <translation>Os indicadores mostram o teste de %1, retomado.</translation>
    </message>
    <message>
        <source>The lamps show a new test of %1.</source>
        <translation>Os indicadores mostram um novo teste de %1.</translation>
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
        <translation>por um tempo desconhecido</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>pressionado</translation>
    </message>
    <message>
        <source>released</source>
        <translation>solto</translation>
    </message>
    <message>
        <source>pressed %1</source>
        <translation>pressionado %1</translation>
    </message>
    <message>
        <source>released %1</source>
        <translation>solto %1</translation>
    </message>
    <message>
        <source>B%1 %2</source>
        <translation>B%1 %2</translation>
    </message>
    <message>
        <source>%1 (against the turn)</source>
        <translation>%1 (contra o giro)</translation>
    </message>
    <message>
        <source>%1 (shorter than a game&apos;s frame)</source>
        <translation>%1 (mais curto que um frame de jogo)</translation>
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
        <translation>%1: nada neste intervalo</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <comment>%1, and %n more</comment>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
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
        <translation>nenhuma placa está aberta</translation>
    </message>
    <message>
        <source>the open board takes no settings</source>
        <translation>a placa aberta não aceita configurações</translation>
    </message>
    <message>
        <source>needs a board of version %1</source>
        <translation>requer uma placa da versão %1</translation>
    </message>
</context>
<context>
    <name>kestro::GamesLine</name>
    <message>
        <source>The lamps of the buttons no game sees carry a hatched lower left corner.</source>
        <translation>Os indicadores dos botões que nenhum jogo vê têm o canto inferior esquerdo hachurado.</translation>
    </message>
    <message>
        <source>The lamps of the buttons whose presses reached no game carry a solid upper right corner.</source>
        <translation>Os indicadores dos botões cujos acionamentos não chegaram a nenhum jogo têm o canto superior direito preenchido.</translation>
    </message>
</context>
<context>
    <name>kestro::OpenBoardBadge</name>
    <message>
        <source>Open board: %1</source>
        <translation>Placa aberta: %1</translation>
    </message>
    <message>
        <source>The open board, %1: the settings, Save…, Load… and the self diagnostic act on it.</source>
        <translation>A placa aberta, %1: as configurações, Salvar…, Carregar… e o autodiagnóstico atuam nela.</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogram</name>
    <message>
        <source>Length of each press (ms, each bar half an octave)</source>
        <translation>Duração de cada acionamento (ms, cada barra meia oitava)</translation>
    </message>
    <message>
        <source>a press shorter than %1 ms is a bounce</source>
        <translation>um acionamento mais curto que %1 ms é rebote</translation>
    </message>
    <message>
        <source>a press within %1 ms of a release is a bounce</source>
        <translation>um acionamento a menos de %1 ms de uma soltura é rebote</translation>
    </message>
    <message>
        <source>one frame at 60 Hz: %1 ms</source>
        <translation>um frame a 60 Hz: %1 ms</translation>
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
        <translation>Duração dos acionamentos de</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at 60 Hz.</source>
        <translation>
            <numerusform>%1: acionamentos medidos: %n; mais curtos que %3 ms: %2; mais curtos que um frame a 60 Hz: %4.</numerusform>
            <numerusform>%1: acionamentos medidos: %n; mais curtos que %3 ms: %2; mais curtos que um frame a 60 Hz: %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press lengths</source>
        <translation>Duração dos acionamentos</translation>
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
        <translation>Relatório do teste de botões</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produto: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Número de série: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Tested from %1 to %2</source>
        <translation>Testado de %1 a %2</translation>
    </message>
    <message>
        <source>The system tells nothing of what games see.</source>
        <translation>O sistema não diz nada sobre o que os jogos veem.</translation>
    </message>
    <message>
        <source>What games see</source>
        <translation>O que os jogos veem</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Vereditos</translation>
    </message>
    <message numerus="yes">
        <source>The traces of %n more are left out: they show in the window.</source>
        <translation>
            <numerusform>Falta aqui %n traço: a janela o mostra.</numerusform>
            <numerusform>Faltam aqui %n traços: a janela os mostra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Traço de %1</translation>
    </message>
    <message>
        <source>Press lengths of %1</source>
        <translation>Duração dos acionamentos de %1</translation>
    </message>
    <message>
        <source>Not tried: %1.</source>
        <translation>Não testados: %1.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoders</translation>
    </message>
    <message>
        <source>Button Test Report: %1</source>
        <translation>Relatório do teste de botões: %1</translation>
    </message>
    <message>
        <source>Kestro board %1, %2</source>
        <translation>Placa Kestro %1, %2</translation>
    </message>
    <message>
        <source>The trace of %1 is above.</source>
        <translation>O traço de %1 está mais acima.</translation>
    </message>
</context>
<context>
    <name>kestro::ReportRender</name>
    <message>
        <source>kestro-setup: cannot read the test from %1: %2</source>
        <translation>kestro-setup: não foi possível ler o teste de %1: %2</translation>
    </message>
    <message>
        <source>kestro-setup: %1 holds no button test that this version can read</source>
        <translation>kestro-setup: %1 não contém um teste de botões que esta versão consiga ler</translation>
    </message>
    <message>
        <source>kestro-setup: could not save %1: %2.</source>
        <translation>kestro-setup: não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>kestro-setup: --render-report takes the test&apos;s file and the PDF&apos;s</source>
        <translation>kestro-setup: --render-report precisa do arquivo do teste e do PDF</translation>
    </message>
</context>
<context>
    <name>kestro::SettingsFileActions</name>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Carregar configurações</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings of %1 to the board %2?</source>
        <translation>
            <numerusform>Gravar %n configuração de %1 na placa %2?</numerusform>
            <numerusform>Gravar %n configurações de %1 na placa %2?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestro settings (*.json)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Configurações Kestro (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>kestro::TestReportDialog</name>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Relatório do teste</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botão</translation>
    </message>
    <message>
        <source>Tried</source>
        <translation>Testado</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Acionamentos</translation>
    </message>
    <message>
        <source>Bounces</source>
        <translation>Rebotes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Steps, first button</source>
        <translation>Passos, 1º botão</translation>
    </message>
    <message>
        <source>Steps, second button</source>
        <translation>Passos, 2º botão</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Salvar CSV…</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salvar CSV</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoders</translation>
    </message>
    <message>
        <source>Save Test Report</source>
        <translation>Salvar relatório do teste</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing to test yet: no board is open. Plug in a Kestro board, then press its buttons and turn its encoders; what they do shows here.</source>
        <translation>Nada para testar ainda: nenhuma placa está aberta. Conecte uma placa Kestro, depois pressione os botões e gire os encoders dela; o que eles fazem aparece aqui.</translation>
    </message>
    <message>
        <source>Test Report: %1, %2</source>
        <translation>Relatório do teste: %1, %2</translation>
    </message>
    <message>
        <source>Test Report: %1, version %2, %3</source>
        <translation>Relatório do teste: %1, versão %2, %3</translation>
    </message>
    <message>
        <source>Board %1, tested since %2.</source>
        <translation>Placa %1, testada desde %2.</translation>
    </message>
    <message>
        <source>Board %1, version %2, tested since %3.</source>
        <translation>Placa %1, versão %2, testada desde %3.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Length unknown: %1.</source>
        <translation>Duração desconhecida: %1.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Salvo em %1.</translation>
    </message>
    <message>
        <source>Shortest press (ms)</source>
        <translation>Acionamento mais curto (ms)</translation>
    </message>
    <message>
        <source>Longest press (ms)</source>
        <translation>Acionamento mais longo (ms)</translation>
    </message>
    <message>
        <source>Steps against the turn</source>
        <translation>Passos contra o giro</translation>
    </message>
    <message>
        <source>Encoder %1 drives B%2: its pulses are steps, which are not judged as bounces.</source>
        <translation>O encoder %1 aciona B%2: os pulsos dele são passos e não contam como rebote.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>encoder %1</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Traço: %1</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Salvar PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Vereditos</translation>
    </message>
</context>
<context>
    <name>kestro::TraceDialog</name>
    <message>
        <source>The wheel or + and − zoom; Shift with the wheel, the arrow keys or dragging move along; Home shows all that is kept, End the latest.</source>
        <translation>A roda ou + e − dão zoom; Shift com a roda, as setas ou arrastar deslocam; Home mostra tudo o que foi guardado, End o mais recente.</translation>
    </message>
    <message>
        <source>encoder %1 (B%2 and B%3)</source>
        <translation>encoder %1 (B%2 e B%3)</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Traço de %1</translation>
    </message>
    <message>
        <source>Each pulse of B%1 is a step one way, each of B%2 a step the other way; a step against the turn is ringed. A bracket shows one frame of a game at 60 frames a second beside a pulse shorter than it.</source>
        <translation>Cada pulso de B%1 é um passo num sentido, cada um de B%2 um passo no outro; um passo contra o giro fica num círculo. Um colchete mostra um frame de um jogo a 60 frames por segundo ao lado de um pulso mais curto.</translation>
    </message>
    <message>
        <source>High while pressed, low while released, each change at the time its report came. Shaded: a bounce, a press within %1 ms of the release before it or one shorter than %2 ms.</source>
        <translation>Em cima enquanto pressionado, embaixo enquanto solto, cada mudança na hora do seu relatório. Sombreado: um rebote, um acionamento a menos de %1 ms da soltura anterior ou um mais curto que %2 ms.</translation>
    </message>
    <message>
        <source>Showing %1 to %2 ms. %3</source>
        <translation>Mostrando de %1 a %2&#xa0;ms. %3</translation>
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
        <translation>pressionado</translation>
    </message>
    <message>
        <source>released</source>
        <translation>solto</translation>
    </message>
    <message>
        <source>released %1, under %2: a bounce</source>
        <translation>solto %1, menos de %2: um rebote</translation>
    </message>
    <message>
        <source>pressed %1, under %2: a bounce</source>
        <translation>pressionado %1, menos de %2: um rebote</translation>
    </message>
    <message>
        <source>pulse %1; one frame at 60 Hz: %2</source>
        <translation>pulso %1; um frame a 60 Hz: %2</translation>
    </message>
    <message>
        <source>against the turn</source>
        <translation>contra o giro</translation>
    </message>
</context>
<context>
    <name>kestro::frmMain</name>
    <message>
        <source>Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.</source>
        <translation>Encoder %1. Os encoders 1 a 8 ficam na coluna da esquerda, 9 a 16 na da direita.</translation>
    </message>
    <message>
        <source>A ring inside a lamp: its button was pressed since the test began. A zigzag: it bounced. Rest the pointer on a lamp for its figures; Test Report… gives the verdicts.</source>
        <translation>Um anel dentro de um indicador: o botão foi acionado desde o início do teste. Um zigue-zague: ele teve rebote. Pare o ponteiro sobre um indicador para ver os números dele; Relatório… dá os vereditos.</translation>
    </message>
    <message>
        <source>Test Report…</source>
        <translation>Relatório…</translation>
    </message>
    <message>
        <source>Reset Test</source>
        <translation>Reiniciar teste</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Relatório do teste</translation>
    </message>
    <message>
        <source>Last pressed: none yet</source>
        <translation>Último pressionado: nenhum ainda</translation>
    </message>
    <message numerus="yes">
        <source>Last pressed: %1 and %n more</source>
        <translation>
            <numerusform>Último pressionado: %1 e mais %n</numerusform>
            <numerusform>Último pressionado: %1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Last pressed: %1</source>
        <translation>Último pressionado: %1</translation>
    </message>
    <message>
        <source>Serial number of the open board</source>
        <translation>Número de série da placa aberta</translation>
    </message>
    <message>
        <source>Self diagnostic</source>
        <translation>Autodiagnóstico</translation>
    </message>
    <message>
        <source>Saves the open board&apos;s settings to a file, as kestroctl backup does.</source>
        <translation>Salva as configurações da placa aberta num arquivo, como faz o kestroctl backup.</translation>
    </message>
    <message>
        <source>Writes the settings of a file to the open board: it shows what would change and asks first.</source>
        <translation>Grava na placa aberta as configurações de um arquivo: mostra o que mudaria e pergunta antes.</translation>
    </message>
    <message>
        <source>Button lamps</source>
        <translation>Indicadores dos botões</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Detalhes da placa</translation>
    </message>
    <message>
        <source>Rotary encoders</source>
        <translation>Encoders rotativos</translation>
    </message>
    <message>
        <source>Windows buttons</source>
        <extracomment>The board&apos;s buttons as Windows numbers them for games; not the Windows key of a keyboard.</extracomment>
        <translation>Botões vistos pelo Windows</translation>
    </message>
    <message>
        <source>Encoder %1 mode, buttons %2</source>
        <translation>Modo do encoder %1, botões %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Not available: %1.</source>
        <translation>Indisponível: %1.</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Self &amp;Diagnostic</source>
        <translation>Auto&amp;diagnóstico</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salvar…</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Carregar…</translation>
    </message>
    <message>
        <source>Self diagnostic: %1</source>
        <translation>Autodiagnóstico: %1</translation>
    </message>
    <message>
        <source>Joystick buttons</source>
        <extracomment>The board&apos;s buttons as the system numbers them for games.</extracomment>
        <translation>Botões do joystick</translation>
    </message>
    <message>
        <source>Asks the board to check itself.</source>
        <translation>Pede à placa que verifique a si mesma.</translation>
    </message>
    <message>
        <source>Show the Trace of Encoder %1 (B%2)…</source>
        <translation>Mostrar o traço do encoder %1 (B%2)…</translation>
    </message>
    <message>
        <source>Show the Trace of B%1…</source>
        <translation>Mostrar o traço de B%1…</translation>
    </message>
</context>
</TS>
