<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Access</name>
    <message>
        <source>close any other program that uses it, then unplug and replug the board</source>
        <translation>fermez tout autre programme qui l&apos;utilise, puis débranchez et rebranchez la carte</translation>
    </message>
    <message>
        <source>the udev rule is installed: unplug and replug the board</source>
        <translation>la règle udev est installée&#xa0;: débranchez et rebranchez la carte</translation>
    </message>
    <message>
        <source>install the udev rule %1, then unplug and replug the board</source>
        <translation>installez la règle udev %1, puis débranchez et rebranchez la carte</translation>
    </message>
    <message>
        <source>Access to the Kestro board at %1 was refused: %2.</source>
        <translation>L&apos;accès à la carte Kestro sur %1 a été refusé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>To install it, run: %1</source>
        <translation>Pour l&apos;installer, lancez&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Board help</name>
    <message>
        <source>No Kestro board found: plug one in. Device Manager shows a Kestro board with VID_%1 and PID_%2 to PID_%3 or PID_%4 to PID_%5 among its hardware IDs; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Aucune carte Kestro trouvée&#xa0;: branchez-en une. Le Gestionnaire de périphériques montre une carte Kestro avec VID_%1 et PID_%2 à PID_%3 ou PID_%4 à PID_%5 parmi ses identifiants matériels&#xa0;; si rien n&apos;apparaît, essayez un autre câble ou un autre port. Pour explorer sans carte, lancez kestro-demo.</translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in. lsusb shows a Kestro board as ID %1:%2 to %1:%3 or %1:%4 to %1:%5; if none shows, try another cable or port. To look around without a board, run kestro-demo.</source>
        <translation>Aucune carte Kestro trouvée&#xa0;: branchez-en une. lsusb montre une carte Kestro avec l&apos;ID %1:%2 à %1:%3 ou %1:%4 à %1:%5&#xa0;; si rien n&apos;apparaît, essayez un autre câble ou un autre port. Pour explorer sans carte, lancez kestro-demo.</translation>
    </message>
</context>
<context>
    <name>ButtonTest</name>
    <message>
        <source>held when the test began</source>
        <translation>enfoncé au début du test</translation>
    </message>
    <message>
        <source>reports were lost</source>
        <translation>des rapports ont été perdus</translation>
    </message>
    <message>
        <source>the board was unplugged</source>
        <translation>la carte a été débranchée</translation>
    </message>
    <message>
        <source>still held</source>
        <translation>toujours enfoncé</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 buttons tried</source>
        <comment>%n of %1 buttons tried</comment>
        <translation>
            <numerusform>%n bouton sur %1 testé</numerusform>
            <numerusform>%n boutons sur %1 testés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports lost</source>
        <comment>about %n report lost</comment>
        <translation>
            <numerusform>environ %n rapport perdu</numerusform>
            <numerusform>environ %n rapports perdus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n reports lost</source>
        <comment>at least %n report lost</comment>
        <translation>
            <numerusform>au moins %n rapport perdu</numerusform>
            <numerusform>au moins %n rapports perdus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports lost</source>
        <comment>%n report lost</comment>
        <translation>
            <numerusform>%n rapport perdu</numerusform>
            <numerusform>%n rapports perdus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n lost</source>
        <comment>about %n lost</comment>
        <translation>
            <numerusform>environ %n perdu</numerusform>
            <numerusform>environ %n perdus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n lost</source>
        <comment>at least %n lost</comment>
        <translation>
            <numerusform>au moins %n perdu</numerusform>
            <numerusform>au moins %n perdus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <comment>%n lost</comment>
        <translation>
            <numerusform>%n perdu</numerusform>
            <numerusform>%n perdus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, reports may have been lost</source>
        <translation>%1, des rapports ont pu être perdus</translation>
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
            <numerusform>%n appui</numerusform>
            <numerusform>%n appuis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bounces</source>
        <comment>%n bounce</comment>
        <translation>
            <numerusform>%n rebond</numerusform>
            <numerusform>%n rebonds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <comment>%n report</comment>
        <translation>
            <numerusform>%n rapport</numerusform>
            <numerusform>%n rapports</numerusform>
        </translation>
    </message>
    <message>
        <source>A short between their wires, or a matrix ghost?</source>
        <translation>Un court-circuit entre leurs fils, ou une touche fantôme dans la matrice&#xa0;?</translation>
    </message>
    <message>
        <source>B%1 and B%2 were never pressed alone: always together. %3</source>
        <translation>B%1 et B%2 n&apos;ont jamais été appuyés seuls&#xa0;: toujours ensemble. %3</translation>
    </message>
    <message>
        <source>B%1 was never pressed alone: always with %2. %3</source>
        <translation>B%1 n&apos;a jamais été appuyé seul&#xa0;: toujours avec %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Encoder %1: %2 of %n steps against the turn. A worn or bouncing contact, or the wrong mode?</source>
        <comment>Encoder %1: %2 of %n step against the turn. A worn or bouncing contact, or the wrong mode?</comment>
        <translation>
            <numerusform>Encodeur %1&#xa0;: %2 pas sur %n à contresens. Un contact usé ou qui rebondit, ou le mauvais mode&#xa0;?</numerusform>
            <numerusform>Encodeur %1&#xa0;: %2 pas sur %n à contresens. Un contact usé ou qui rebondit, ou le mauvais mode&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Encoders %1 pulse for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss their steps. A pulse width of %4 ms would do.</source>
        <comment>Encoder %1 pulses for as little as %2 ms, less than one frame of a game at 60 frames a second (%3 ms): a game may miss its steps. A pulse width of %4 ms would do.</comment>
        <translation>
            <numerusform>L&apos;encodeur %1 envoie des impulsions de %2&#xa0;ms seulement, moins d&apos;une image d&apos;un jeu à 60 images par seconde (%3&#xa0;ms)&#xa0;: un jeu peut rater ses pas. Une durée d&apos;impulsion de %4&#xa0;ms suffirait.</numerusform>
            <numerusform>Les encodeurs %1 envoient des impulsions de %2&#xa0;ms seulement, moins d&apos;une image d&apos;un jeu à 60 images par seconde (%3&#xa0;ms)&#xa0;: un jeu peut rater leurs pas. Une durée d&apos;impulsion de %4&#xa0;ms suffirait.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</source>
        <comment>One button bounced: %1. A press within %2 ms of the same button&apos;s release, or one shorter than %3 ms, is a bounce. A worn or dirty contact?</comment>
        <translation>
            <numerusform>Un bouton a rebondi&#xa0;: %1. Un appui dans les %2&#xa0;ms qui suivent le relâchement du même bouton, ou un appui de moins de %3&#xa0;ms, est un rebond. Un contact usé ou sale&#xa0;?</numerusform>
            <numerusform>%n boutons ont rebondi&#xa0;: %1. Un appui dans les %2&#xa0;ms qui suivent le relâchement du même bouton, ou un appui de moins de %3&#xa0;ms, est un rebond. Un contact usé ou sale&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to judge yet: no button was pressed and no encoder turned.</source>
        <translation>Rien à évaluer pour l&apos;instant&#xa0;: aucun bouton n&apos;a été appuyé et aucun encodeur tourné.</translation>
    </message>
    <message>
        <source>reports may have been lost</source>
        <translation>des rapports ont pu être perdus</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>it is a symbolic link; give the name of the file it points to instead</source>
        <translation>c&apos;est un lien symbolique&#xa0;; indiquez plutôt le nom du fichier vers lequel il pointe</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is read-only; make it writable first, or save under another name</source>
        <translation>le fichier est en lecture seule&#xa0;; rendez-le d&apos;abord modifiable, ou enregistrez sous un autre nom</translation>
    </message>
    <message>
        <source>%1; the file may be cut short, and the whole new one is kept as %2 in the same folder</source>
        <translation>%1&#xa0;; le fichier est peut-être tronqué, et le nouveau fichier complet est conservé sous le nom %2 dans le même dossier</translation>
    </message>
    <message>
        <source>%1; the new file is kept as %2 and the old one as %3, in the same folder</source>
        <translation>%1&#xa0;; le nouveau fichier est conservé sous le nom %2 et l&apos;ancien sous le nom %3, dans le même dossier</translation>
    </message>
    <message>
        <source>%1; the old file is gone, and the new one is kept as %2 in the same folder</source>
        <translation>%1&#xa0;; l&apos;ancien fichier a disparu, et le nouveau est conservé sous le nom %2 dans le même dossier</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
</context>
<context>
    <name>GameSight</name>
    <message numerus="yes">
        <source>Games see all %n buttons.</source>
        <comment>Games see all %n buttons.</comment>
        <translation>
            <numerusform>Les jeux voient %n bouton.</numerusform>
            <numerusform>Les jeux voient les %n boutons.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games see none of the board&apos;s %n buttons.</source>
        <comment>Games see none of the board&apos;s %n buttons.</comment>
        <translation>
            <numerusform>Les jeux ne voient aucun bouton de la carte (%n au total).</numerusform>
            <numerusform>Les jeux ne voient aucun des %n boutons de la carte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Games see buttons 1–%1 of %2 (the Linux joystick interface stops at %1).</source>
        <translation>Les jeux voient les boutons 1–%1 sur %2 (l&apos;interface joystick de Linux s&apos;arrête à %1).</translation>
    </message>
    <message numerus="yes">
        <source>Games see %1 of the board&apos;s %n buttons: %2.</source>
        <comment>Games see %1 of the board&apos;s %n buttons: %2.</comment>
        <translation>
            <numerusform>Les jeux voient %1 bouton sur %n&#xa0;: %2.</numerusform>
            <numerusform>Les jeux voient %1 des %n boutons de la carte&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game sees this board: the system made no joystick of it.</source>
        <translation>Aucun jeu ne voit cette carte&#xa0;: le système n&apos;en a pas fait de joystick.</translation>
    </message>
    <message>
        <source>Games read buttons from an input device that the kernel makes of a joystick or gamepad, and it made none of this board. Only programs that read the board&apos;s HID node, as this one does, see its buttons.</source>
        <translation>Les jeux lisent les boutons depuis un périphérique d&apos;entrée que le noyau crée pour un joystick ou une manette, et il n&apos;en a créé aucun pour cette carte. Seuls les programmes qui lisent le nœud HID de la carte, comme celui-ci, voient ses boutons.</translation>
    </message>
    <message>
        <source>Buttons %1 have no key code in the board&apos;s input device, so no program that reads joysticks (games, SDL, evdev, joydev) sees them; only programs that read the board&apos;s HID node do, as this one does.</source>
        <translation>Les boutons %1 n&apos;ont pas de code de touche dans le périphérique d&apos;entrée de la carte&#xa0;: aucun programme qui lit les joysticks (jeux, SDL, evdev, joydev) ne les voit&#xa0;; seuls les programmes qui lisent le nœud HID de la carte les voient, comme celui-ci.</translation>
    </message>
    <message>
        <source>Every button has a key code in the board&apos;s input device.</source>
        <translation>Chaque bouton a un code de touche dans le périphérique d&apos;entrée de la carte.</translation>
    </message>
    <message>
        <source>Games read them through %1, which you may read.</source>
        <translation>Les jeux les lisent via %1, que vous avez le droit de lire.</translation>
    </message>
    <message>
        <source>Games you run cannot read %1, the node that carries the buttons.</source>
        <translation>Les jeux que vous lancez ne peuvent pas lire %1, le nœud qui transmet les boutons.</translation>
    </message>
    <message>
        <source>The system lets only some users read %1: start the game from the desktop you are logged in at, or have the administrator give you the node&apos;s group.</source>
        <translation>Le système ne laisse que certains utilisateurs lire %1&#xa0;: lancez le jeu depuis le bureau de votre session, ou demandez à l&apos;administrateur de vous ajouter au groupe du nœud.</translation>
    </message>
    <message>
        <source>DirectInput games see buttons 1–128, the Game Controllers panel shows only 1–32, and XInput games see none.</source>
        <translation>Les jeux DirectInput voient les boutons 1–128, le panneau Contrôleurs de jeu n&apos;affiche que 1–32, et les jeux XInput n&apos;en voient aucun.</translation>
    </message>
    <message>
        <source>Windows hands a joystick&apos;s first 128 buttons to games through DirectInput. Its Game Controllers panel (joy.cpl) shows only the first 32, so buttons 33 and up look dead there while games see them. XInput is for gamepads of the Xbox kind only.</source>
        <translation>Windows transmet aux jeux les 128 premiers boutons d&apos;un joystick via DirectInput. Son panneau Contrôleurs de jeu (joy.cpl) n&apos;affiche que les 32 premiers&#xa0;: les boutons 33 et suivants y semblent morts alors que les jeux les voient. XInput ne sert qu&apos;aux manettes de type Xbox.</translation>
    </message>
    <message>
        <source>Windows names this board “%1”, the name it kept from the first board it saw with these IDs.</source>
        <translation>Windows appelle cette carte «&#xa0;%1&#xa0;», le nom qu&apos;il a gardé de la première carte vue avec ces identifiants.</translation>
    </message>
    <message>
        <source>To have it shown by its own name again, delete the key %1 (in regedit, or with reg delete &quot;%1&quot; /f) and plug the board in again.</source>
        <translation>Pour qu&apos;elle retrouve son propre nom, supprimez la clé %1 (dans regedit, ou avec reg delete &quot;%1&quot; /f) puis rebranchez la carte.</translation>
    </message>
</context>
<context>
    <name>GamesReceived</name>
    <message numerus="yes">
        <source>Games received all %n buttons pressed.</source>
        <comment>Games received the %n button pressed.</comment>
        <translation>
            <numerusform>Les jeux ont reçu le bouton appuyé (%n).</numerusform>
            <numerusform>Les jeux ont reçu les %n boutons appuyés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reach them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Les jeux ont reçu %1 sur %n bouton appuyé&#xa0;: %2 ne leur parvient jamais.</numerusform>
            <numerusform>Les jeux ont reçu %1 des %n boutons appuyés&#xa0;: %2 ne leur parviennent jamais.</numerusform>
        </translation>
    </message>
    <message>
        <source>Which presses reach games is measured only where you may read %1. Logged-in users normally may read joysticks: run this program from the desktop you are logged in at.</source>
        <translation>Les appuis qui parviennent aux jeux ne se mesurent que si vous pouvez lire %1. Les utilisateurs connectés peuvent d&apos;ordinaire lire les joysticks&#xa0;: lancez ce programme depuis le bureau où vous êtes connecté.</translation>
    </message>
    <message>
        <source>Games do not receive this board&apos;s presses while another program holds it.</source>
        <translation>Les jeux ne reçoivent pas les appuis de cette carte tant qu&apos;un autre programme se la réserve.</translation>
    </message>
    <message>
        <source>Another program took the board&apos;s input device for itself (EVIOCGRAB), so its presses reach that program alone. Close it (a key mapper, a remote desktop, a controller tool) and games receive them again.</source>
        <translation>Un autre programme s&apos;est réservé le périphérique d&apos;entrée de la carte (EVIOCGRAB)&#xa0;: ses appuis ne parviennent qu&apos;à lui. Fermez-le (un remappeur de touches, un bureau à distance, un outil de manette) et les jeux les reçoivent de nouveau.</translation>
    </message>
    <message>
        <source>Windows lists no game controller for this board: games do not see it.</source>
        <translation>Windows ne répertorie aucun contrôleur de jeu pour cette carte&#xa0;: les jeux ne la voient pas.</translation>
    </message>
    <message numerus="yes">
        <source>Games received %1 of the %n buttons pressed: %2 never reaches them.</source>
        <comment>Games received %1 of the %n button pressed: %2 never reaches them.</comment>
        <translation>
            <numerusform>Les jeux ont reçu %1 sur %n bouton appuyé&#xa0;: %2 ne leur parvient jamais.</numerusform>
            <numerusform>Les jeux ont reçu %1 des %n boutons appuyés&#xa0;: %2 ne leur parvient jamais.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpAbout</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The button test&lt;/b&gt; only listens: it writes nothing to the board. Press every switch and turn every encoder. A ring inside a lamp marks a button pressed since the test began, a zigzag at its foot one that bounced; the legend under the lamps says so, and the pointer resting on a lamp shows its figures. “Last pressed” names the latest. Test Report… names the board and gives the verdicts: buttons never pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too short for a game with the pulse width that would do, bounces, or no fault with the figures behind it. A button held when the test begins or is reset counts as pressed once, its length unknown. Reset Test starts again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Le test des boutons&lt;/b&gt; ne fait qu&apos;écouter&#xa0;: il n&apos;écrit rien sur la carte. Appuyez sur chaque interrupteur et tournez chaque encodeur. Un anneau dans un voyant marque un bouton appuyé depuis le début du test, un zigzag à sa base un bouton qui a rebondi&#xa0;; la légende sous les voyants le rappelle, et le pointeur posé sur un voyant affiche ses chiffres. «&#xa0;Dernier appui&#xa0;» indique le plus récent. «&#xa0;Rapport de test…&#xa0;» identifie la carte et donne les verdicts&#xa0;: boutons jamais appuyés seuls (un court-circuit ou une touche fantôme dans la matrice), pas d&apos;encodeur à contresens, impulsions trop courtes pour un jeu avec la durée d&apos;impulsion qui conviendrait, rebonds, ou aucun défaut avec les chiffres à l&apos;appui. Un bouton enfoncé quand le test commence ou est remis à zéro compte comme appuyé une fois, durée inconnue. «&#xa0;Remettre à zéro&#xa0;» recommence le test.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (the same work from a command prompt)</source>
        <translation>%1 (la même chose depuis l&apos;invite de commandes)</translation>
    </message>
    <message>
        <source>%1, and %2 for the same work from a terminal</source>
        <translation>%1, et %2 pour la même chose depuis un terminal</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configures and tests Kestro USB button-box boards: it lists the boards attached by serial number, shows the 128 buttons of the open board live, writes each setting change to the board at once and runs the board&apos;s self diagnostic.&lt;/p&gt;%6&lt;p&gt;Keys: Ctrl+S Save…, Ctrl+O Load…, Ctrl+Q quit, F1 this help.&lt;/p&gt;&lt;p&gt;Manual: %2&lt;br&gt;README: %3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;br&gt;Homepage: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>The manual pages and the README are in English. Keys as the keyboard labels them.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Kestro Setup %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Configure et teste les cartes Kestro pour button box USB&#xa0;: il liste par numéro de série les cartes branchées, affiche en direct les 128 boutons de la carte ouverte, écrit aussitôt sur la carte chaque changement de réglage et lance l&apos;autodiagnostic de la carte.&lt;/p&gt;%6&lt;p&gt;Touches&#xa0;: Ctrl+S Enregistrer…, Ctrl+O Charger…, Ctrl+Q quitter, F1 cette aide.&lt;/p&gt;&lt;p&gt;Manuel (en anglais)&#xa0;: %2&lt;br&gt;README (en anglais)&#xa0;: %3&lt;/p&gt;&lt;p&gt;Licence&#xa0;: %4&lt;br&gt;Site web&#xa0;: &lt;a href=&quot;%5&quot;&gt;%5&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>README.md at the top of the source tree</source>
        <translation>README.md à la racine des sources</translation>
    </message>
    <message>
        <source>About Kestro Setup</source>
        <translation>À propos de Kestro Setup</translation>
    </message>
</context>
<context>
    <name>LampFigures</name>
    <message>
        <source>B%1: not pressed since the test began.</source>
        <translation>B%1&#xa0;: pas appuyé depuis le début du test.</translation>
    </message>
    <message numerus="yes">
        <source>Presses: %n</source>
        <translation>
            <numerusform>Appuis&#xa0;: %n</numerusform>
            <numerusform>Appuis&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Length: %1 ms</source>
        <translation>Durée&#xa0;: %1&#xa0;ms</translation>
    </message>
    <message>
        <source>Lengths: %1 to %2 ms</source>
        <translation>Durées&#xa0;: %1 à %2&#xa0;ms</translation>
    </message>
    <message>
        <source>Length unknown: %1</source>
        <translation>Durée inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Steps of encoder %1, not presses</source>
        <translation>Pas de l&apos;encodeur %1, non des appuis</translation>
    </message>
    <message numerus="yes">
        <source>Bounces: %n</source>
        <translation>
            <numerusform>Rebonds&#xa0;: %n</numerusform>
            <numerusform>Rebonds&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Never pressed alone: always with %1</source>
        <translation>Jamais appuyé seul&#xa0;: toujours avec %1</translation>
    </message>
</context>
<context>
    <name>LampGrid</name>
    <message>
        <source>%1, no game sees it</source>
        <translation>%1, aucun jeu ne le voit</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>tried, bounced</source>
        <translation>testé, avec rebonds</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>testé</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>non testé</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>pressed, %1</source>
        <translation>appuyé, %1</translation>
    </message>
    <message>
        <source>released</source>
        <translation>relâché</translation>
    </message>
    <message>
        <source>released and pressed again</source>
        <translation>relâché puis de nouveau appuyé</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>appuyé</translation>
    </message>
    <message numerus="yes">
        <source>pressed %n times, held</source>
        <translation>
            <numerusform>appuyé %n fois, maintenu</numerusform>
            <numerusform>appuyé %n fois, maintenu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pressed and released %n times</source>
        <translation>
            <numerusform>appuyé et relâché %n fois</numerusform>
            <numerusform>appuyé et relâché %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>pressed and released</source>
        <translation>appuyé et relâché</translation>
    </message>
    <message>
        <source>pressed and released, %1 ms</source>
        <translation>appuyé et relâché, %1 ms</translation>
    </message>
    <message>
        <source>%1, its presses reached no game</source>
        <translation>%1, ses appuis ne sont parvenus à aucun jeu</translation>
    </message>
</context>
<context>
    <name>LampLegend</name>
    <message>
        <source>held now</source>
        <translation>enfoncé</translation>
    </message>
    <message>
        <source>A red lamp: its button is held now.</source>
        <translation>Voyant rouge&#xa0;: son bouton est enfoncé en ce moment.</translation>
    </message>
    <message>
        <source>tried</source>
        <translation>testé</translation>
    </message>
    <message>
        <source>A ring inside the lamp&apos;s edge: its button was pressed since the test began.</source>
        <translation>Un anneau dans le bord du voyant&#xa0;: son bouton a été appuyé depuis le début du test.</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>rebond</translation>
    </message>
    <message>
        <source>A zigzag along the lamp&apos;s foot: its contact bounced.</source>
        <translation>Un zigzag au pied du voyant&#xa0;: son contact a rebondi.</translation>
    </message>
    <message>
        <source>What the lamps show</source>
        <translation>Ce que montrent les voyants</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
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
        <translation>%1 a été enregistré depuis la carte %2.</translation>
    </message>
    <message>
        <source>%1 was made from %2, version %3.</source>
        <translation>%1 a été enregistré depuis la carte %2, version %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2; nothing was written.</source>
        <translation>Impossible de lire %1&#xa0;: %2&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 was not loaded: %2; nothing was written.</source>
        <translation>%1 n&apos;a pas été chargé&#xa0;: %2&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>it is not a Kestro settings file</source>
        <translation>ce n&apos;est pas un fichier de réglages Kestro</translation>
    </message>
    <message>
        <source>it was made by a newer version of Kestro Setup</source>
        <translation>il a été créé par une version plus récente de Kestro Setup</translation>
    </message>
    <message>
        <source>it holds a setting this version of Kestro Setup does not know: %1</source>
        <translation>il contient un réglage que cette version de Kestro Setup ne connaît pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>it gives a setting a value this version of Kestro Setup does not know: %1</source>
        <translation>il donne à un réglage une valeur que cette version de Kestro Setup ne connaît pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>it gives %1 a value this version of Kestro Setup does not know: %2</source>
        <translation>il donne au réglage %1 une valeur que cette version de Kestro Setup ne connaît pas&#xa0;: %2</translation>
    </message>
    <message>
        <source>the board did not accept %1</source>
        <translation>la carte n&apos;a pas accepté %1</translation>
    </message>
    <message>
        <source>the board does not hold %1 as the file has it</source>
        <translation>la carte ne contient pas %1 comme le fichier l&apos;indique</translation>
    </message>
    <message>
        <source>the board did not report %1 afterwards</source>
        <translation>la carte n&apos;a pas renvoyé %1 ensuite</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>After loading %1, %2.</source>
        <translation>Après le chargement de %1, %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has an unknown one)</source>
        <translation>%1 (demande la version %2&#xa0;; la version de la carte est inconnue)</translation>
    </message>
    <message>
        <source>%1 (needs version %2; the board has %3)</source>
        <translation>%1 (demande la version %2&#xa0;; la carte est en version %3)</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was written.</source>
        <translation>%1 a cessé de répondre pendant que la boîte de dialogue était ouverte&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The board did not report its settings; nothing was written.</source>
        <translation>La carte n&apos;a pas renvoyé ses réglages&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was written: this board does not admit %1 from %2.</source>
        <translation>Rien n&apos;a été écrit&#xa0;: cette carte n&apos;accepte pas %1 de %2.</translation>
    </message>
    <message>
        <source>The board already holds every setting of %1.</source>
        <translation>La carte a déjà tous les réglages de %1.</translation>
    </message>
    <message>
        <source>Nothing was written from %1.</source>
        <translation>Aucun réglage de %1 n&apos;a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 written and read back.</source>
        <comment>%n setting of %1 written and read back.</comment>
        <translation>
            <numerusform>%n réglage de %1 écrit et relu.</numerusform>
            <numerusform>%n réglages de %1 écrits et relus.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a Kestro settings file (its text breaks off at line %1, column %2)</source>
        <translation>ce n&apos;est pas un fichier de réglages Kestro (son texte s&apos;interrompt ligne %1, colonne %2)</translation>
    </message>
</context>
<context>
    <name>NoFault</name>
    <message>
        <source>No fault seen in %1 and %2.</source>
        <translation>Aucun défaut relevé sur %1 et %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n presses</source>
        <comment>%n press</comment>
        <translation>
            <numerusform>%n appui</numerusform>
            <numerusform>%n appuis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n encoder steps</source>
        <comment>%n encoder step</comment>
        <translation>
            <numerusform>%n pas d&apos;encodeur</numerusform>
            <numerusform>%n pas d&apos;encodeur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>%1: no display to open the window on (kestroctl works without one)
</source>
        <translation>%1&#xa0;: aucun affichage où ouvrir la fenêtre (kestroctl fonctionne sans)
</translation>
    </message>
    <message>
        <source>%1: the window could not start. Qt said:
</source>
        <translation>%1&#xa0;: la fenêtre n&apos;a pas pu démarrer. Qt a dit&#xa0;:
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;».
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>The open board turns all 128 lamps on and off at every poll, to try a screen reader under load.</source>
        <translation>La carte ouverte allume et éteint les 128 voyants à chaque interrogation, pour éprouver un lecteur d&apos;écran sous charge.</translation>
    </message>
    <message>
        <source>%1 (demo: simulated boards)</source>
        <translation>%1 (démo&#xa0;: cartes simulées)</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Option inconnue %1.</translation>
    </message>
    <message>
        <source>Configures and tests Kestro USB button-box boards. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>Configure et teste les cartes Kestro pour button box USB. Les options de Qt (-platform, -style …) sont aussi acceptées.</translation>
    </message>
    <message>
        <source>The Kestro Setup window on two simulated boards, without any hardware. The Qt toolkit&apos;s options (-platform, -style …) are taken as well.</source>
        <translation>La fenêtre de Kestro Setup sur deux cartes simulées, sans aucun matériel. Les options de Qt (-platform, -style …) sont aussi acceptées.</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>The board did not report all its settings; nothing was saved.</source>
        <translation>La carte n&apos;a pas renvoyé tous ses réglages&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Réglages enregistrés dans %1.</translation>
    </message>
    <message>
        <source>%1 stopped answering while the dialog was open; nothing was saved.</source>
        <translation>%1 a cessé de répondre pendant que la boîte de dialogue était ouverte&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>Self diagnostic</name>
    <message>
        <source>Asks the board to check itself. The result, beside the button and on the status line, is Passed, or Failed on B and the number of the button input that failed (Failed on B17).</source>
        <translation>Demande à la carte de se vérifier elle-même. Le résultat, à côté du bouton et dans la ligne d&apos;état, est Réussi, ou Échec sur B suivi du numéro de l&apos;entrée de bouton en défaut (Échec sur B17).</translation>
    </message>
    <message>
        <source>No reply</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed on B%1</source>
        <translation>Échec sur B%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>How long the button pulse of one encoder step lasts. A game that reads the buttons 60 times a second can miss a pulse shorter than about 17 ms.</source>
        <translation>Durée de l&apos;impulsion de bouton envoyée à chaque pas d&apos;encodeur. Un jeu qui lit les boutons 60 fois par seconde peut rater une impulsion de moins de 17&#xa0;ms environ.</translation>
    </message>
    <message>
        <source>On: turning a rotary switch produces button pulses, for a game that takes one press per position. Off: for a game that reads where the switch stands. To see which you have, turn a switch with the button test running: a pulse lights the lamp of the position briefly; otherwise the lamp of the position the switch stands at stays lit.</source>
        <translation>Coché&#xa0;: tourner un rotacteur envoie des impulsions de bouton, pour un jeu qui attend un appui par position. Décoché&#xa0;: pour un jeu qui lit la position du rotacteur. Pour savoir lequel vous avez, tournez un rotacteur pendant le test des boutons&#xa0;: une impulsion allume brièvement le voyant de la position&#xa0;; sinon, le voyant de la position où se trouve le rotacteur reste allumé.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: Auto, or 2 to 33, on boards of version %1. Leave it at Auto unless the button test shows a switch&apos;s positions on other lamps than those you wired them to; then try the starting position that puts them there. To check, turn each switch through its positions with the button test running and watch which lamps light.</source>
        <translation>La position de départ que la carte donne aux rotacteurs&#xa0;: Auto, ou 2 à 33, sur les cartes de version %1. Laissez Auto, sauf si le test des boutons montre les positions d&apos;un rotacteur sur d&apos;autres voyants que ceux où vous les avez câblées&#xa0;; essayez alors la position de départ qui les y remet. Pour vérifier, tournez chaque rotacteur sur toutes ses positions pendant le test des boutons et regardez quels voyants s&apos;allument.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>Encodeur %1</translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation>Impulsion</translation>
    </message>
    <message>
        <source>Rotary switch produces button pulses</source>
        <translation>Rotacteurs en mode impulsions</translation>
    </message>
    <message>
        <source>on</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>Rotary switches starting position</source>
        <translation>Position de départ des rotacteurs</translation>
    </message>
    <message>
        <source>none</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <translation>%1 ou ultérieure</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Counting mode of rotary encoder %1; encoders 1 to 8 run down the left column, 9 to 16 down the right. Each step of the encoder pulses %2 one way and %3 the other; with Off it drives neither. Encoders differ in how many steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them differently: choose the mode in which one click makes one step. To check, turn the knob one click at a time and watch lamps %4 and %5, or the steps in the test report: if one click makes two steps, or none, try another mode.</source>
        <translation>Mode de comptage de l&apos;encodeur rotatif %1&#xa0;; les encodeurs 1 à 8 sont dans la colonne de gauche, 9 à 16 dans celle de droite. Chaque pas de l&apos;encodeur envoie une impulsion sur %2 dans un sens et sur %3 dans l&apos;autre&#xa0;; en «&#xa0;inactif&#xa0;», il n&apos;actionne ni l&apos;un ni l&apos;autre. Selon l&apos;encodeur, un cran donne plus ou moins de pas, et 1:1, 1:2 et 1:4 les comptent différemment&#xa0;: choisissez le mode où un cran donne un pas. Pour vérifier, tournez l&apos;encodeur cran par cran en regardant les voyants %4 et %5, ou les pas dans le rapport de test&#xa0;: si un cran donne deux pas, ou aucun, essayez un autre mode.</translation>
    </message>
    <message>
        <source>Choose the mode in which one click of the knob makes one step.</source>
        <translation>Choisissez le mode où un cran donne un pas.</translation>
    </message>
    <message>
        <source>How long the button pulse of one encoder step lasts.</source>
        <translation>Durée de l&apos;impulsion de bouton envoyée à chaque pas d&apos;encodeur.</translation>
    </message>
    <message>
        <source>On: each position a rotary switch passes gives a button pulse; off: the button of its position stays held.</source>
        <translation>Coché : chaque position que passe un rotacteur envoie une impulsion de bouton ; décoché : le bouton de sa position reste appuyé.</translation>
    </message>
    <message>
        <source>The position the board takes rotary switches to start from: leave it at Auto unless the button test shows otherwise.</source>
        <translation>La position de départ que la carte donne aux rotacteurs : laissez Auto, sauf si le test des boutons montre autre chose.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 did not answer the self diagnostic.</source>
        <translation>%1 n&apos;a pas répondu à l&apos;autodiagnostic.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 passed.</source>
        <translation>L&apos;autodiagnostic de %1 a réussi.</translation>
    </message>
    <message>
        <source>The self diagnostic of %1 failed on B%2.</source>
        <translation>L&apos;autodiagnostic de %1 a échoué sur B%2.</translation>
    </message>
    <message>
        <source>%1 could not be opened; %2 is open now.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;; %2 est maintenant ouverte.</translation>
    </message>
    <message>
        <source>%1 stopped answering; %2 is open now.</source>
        <translation>%1 a cessé de répondre&#xa0;; %2 est maintenant ouverte.</translation>
    </message>
    <message>
        <source>%1 was unplugged; %2 is open now.</source>
        <translation>%1 a été débranchée&#xa0;; %2 est maintenant ouverte.</translation>
    </message>
    <message>
        <source>%1 is back: pick it in the serial list.</source>
        <translation>%1 est de retour&#xa0;: choisissez-la dans la liste des numéros de série.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>le mode de l&apos;encodeur %1</translation>
    </message>
    <message>
        <source>pulse width</source>
        <translation>la durée d&apos;impulsion</translation>
    </message>
    <message>
        <source>rotary switch button pulses</source>
        <translation>le mode impulsions des rotacteurs</translation>
    </message>
    <message>
        <source>rotary switches starting position</source>
        <translation>la position de départ des rotacteurs</translation>
    </message>
    <message>
        <source>Encoder %1 set to %2.</source>
        <translation>Encodeur %1 réglé sur %2.</translation>
    </message>
    <message>
        <source>Pulse width set to %1.</source>
        <translation>Durée d&apos;impulsion réglée sur %1.</translation>
    </message>
    <message>
        <source>Rotary switch button pulses set to %1.</source>
        <translation>Mode impulsions des rotacteurs réglé sur %1.</translation>
    </message>
    <message>
        <source>Rotary switches starting position set to %1.</source>
        <translation>Position de départ des rotacteurs réglée sur %1.</translation>
    </message>
    <message>
        <source>The board did not accept %1.</source>
        <translation>La carte n&apos;a pas accepté %1.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version unknown.</source>
        <translation>Carte ouverte&#xa0;: %1, numéro de série %2, version inconnue.</translation>
    </message>
    <message>
        <source>Open: %1, serial %2, version %3.</source>
        <translation>Carte ouverte&#xa0;: %1, numéro de série %2, version %3.</translation>
    </message>
    <message>
        <source>The board does not answer its settings requests: unplug it and plug it in again.</source>
        <translation>La carte ne répond pas aux demandes de réglages&#xa0;: débranchez-la et rebranchez-la.</translation>
    </message>
    <message numerus="yes">
        <source>%n boards attached.</source>
        <comment>%n board attached.</comment>
        <translation>
            <numerusform>%n carte branchée.</numerusform>
            <numerusform>%n cartes branchées.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Kestro board found: plug one in.</source>
        <translation>Aucune carte Kestro trouvée&#xa0;: branchez-en une.</translation>
    </message>
    <message>
        <source>A Kestro board is plugged in, but the system refused access to it.</source>
        <translation>Une carte Kestro est branchée, mais le système en refuse l&apos;accès.</translation>
    </message>
    <message>
        <source>Looking for a Kestro board…</source>
        <translation>Recherche d&apos;une carte Kestro…</translation>
    </message>
    <message>
        <source>Board %1 stopped answering: looking for a board…</source>
        <translation>La carte %1 a cessé de répondre&#xa0;: recherche d&apos;une carte…</translation>
    </message>
    <message>
        <source>Board %1 could not be opened: looking for a board…</source>
        <translation>Impossible d&apos;ouvrir la carte %1&#xa0;: recherche d&apos;une carte…</translation>
    </message>
    <message>
        <source>The lamps show the test of %1, resumed.</source>
        <translation>Les voyants montrent le test de %1, repris.</translation>
    </message>
    <message>
        <source>The lamps show a new test of %1.</source>
        <translation>Les voyants montrent un nouveau test de %1.</translation>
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
        <translation>pendant une durée inconnue</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>appuyé</translation>
    </message>
    <message>
        <source>released</source>
        <translation>relâché</translation>
    </message>
    <message>
        <source>pressed %1</source>
        <translation>appuyé %1</translation>
    </message>
    <message>
        <source>released %1</source>
        <translation>relâché %1</translation>
    </message>
    <message>
        <source>B%1 %2</source>
        <translation>B%1 %2</translation>
    </message>
    <message>
        <source>%1 (against the turn)</source>
        <translation>%1 (à contresens)</translation>
    </message>
    <message>
        <source>%1 (shorter than a game&apos;s frame)</source>
        <translation>%1 (plus court qu&apos;une image de jeu)</translation>
    </message>
    <message>
        <source>%1 (bounce)</source>
        <translation>%1 (rebond)</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>Encodeur %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: nothing in this time</source>
        <translation>%1&#xa0;: rien pendant ce temps</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <comment>%1, and %n more</comment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Unavailable</name>
    <message>
        <source>no board is open</source>
        <translation>aucune carte n&apos;est ouverte</translation>
    </message>
    <message>
        <source>the open board takes no settings</source>
        <translation>la carte ouverte n&apos;accepte aucun réglage</translation>
    </message>
    <message>
        <source>needs a board of version %1</source>
        <translation>nécessite une carte de version %1</translation>
    </message>
</context>
<context>
    <name>kestro::GamesLine</name>
    <message>
        <source>The lamps of the buttons no game sees carry a hatched lower left corner.</source>
        <translation>Les voyants des boutons qu&apos;aucun jeu ne voit ont le coin inférieur gauche hachuré.</translation>
    </message>
    <message>
        <source>The lamps of the buttons whose presses reached no game carry a solid upper right corner.</source>
        <translation>Les voyants des boutons dont aucun appui n&apos;est parvenu aux jeux ont le coin supérieur droit plein.</translation>
    </message>
</context>
<context>
    <name>kestro::OpenBoardBadge</name>
    <message>
        <source>Open board: %1</source>
        <translation>Carte ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>The open board, %1: the settings, Save…, Load… and the self diagnostic act on it.</source>
        <translation>La carte ouverte, %1&#xa0;: les réglages, Enregistrer…, Charger… et l&apos;autodiagnostic agissent sur elle.</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogram</name>
    <message>
        <source>Length of each press (ms, each bar half an octave)</source>
        <translation>Durée de chaque appui (ms, chaque barre une demi-octave)</translation>
    </message>
    <message>
        <source>a press shorter than %1 ms is a bounce</source>
        <translation>un appui plus court que %1 ms est un rebond</translation>
    </message>
    <message>
        <source>a press within %1 ms of a release is a bounce</source>
        <translation>un appui moins de %1 ms après un relâchement est un rebond</translation>
    </message>
    <message>
        <source>one frame at 60 Hz: %1 ms</source>
        <translation>une image à 60 Hz&#xa0;: %1 ms</translation>
    </message>
</context>
<context>
    <name>kestro::PressHistogramPanel</name>
    <message>
        <source>Encoder %1</source>
        <translation>Encodeur %1</translation>
    </message>
    <message>
        <source>Press lengths of</source>
        <translation>Durée des appuis de</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n presses measured; %2 shorter than %3 ms, %4 shorter than one frame at 60 Hz.</source>
        <translation>
            <numerusform>%1&#xa0;: %n appui mesuré&#xa0;; %2 plus courts que %3 ms, %4 plus courts qu&apos;une image à 60 Hz.</numerusform>
            <numerusform>%1&#xa0;: %n appuis mesurés&#xa0;; %2 plus courts que %3 ms, %4 plus courts qu&apos;une image à 60 Hz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press lengths</source>
        <translation>Durée des appuis</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPages</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>kestro::ReportPdf</name>
    <message>
        <source>encoder %1</source>
        <translation>encodeur %1</translation>
    </message>
    <message>
        <source>Button Test Report</source>
        <translation>Rapport de test des boutons</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Numéro de série&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tested from %1 to %2</source>
        <translation>Testé du %1 au %2</translation>
    </message>
    <message>
        <source>The system tells nothing of what games see.</source>
        <translation>Le système ne dit rien de ce que voient les jeux.</translation>
    </message>
    <message>
        <source>What games see</source>
        <translation>Ce que voient les jeux</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Verdicts</translation>
    </message>
    <message numerus="yes">
        <source>The traces of %n more are left out: they show in the window.</source>
        <translation>
            <numerusform>%n autre tracé est omis ici&#xa0;: la fenêtre le montre.</numerusform>
            <numerusform>%n autres tracés sont omis ici&#xa0;: la fenêtre les montre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Tracé de %1</translation>
    </message>
    <message>
        <source>Press lengths of %1</source>
        <translation>Durée des appuis de %1</translation>
    </message>
    <message>
        <source>Not tried: %1.</source>
        <translation>Non testés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encodeurs</translation>
    </message>
    <message>
        <source>Button Test Report: %1</source>
        <translation>Rapport de test des boutons&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kestro board %1, %2</source>
        <translation>Carte Kestro %1, %2</translation>
    </message>
    <message>
        <source>The trace of %1 is above.</source>
        <translation>Le tracé de %1 figure plus haut.</translation>
    </message>
</context>
<context>
    <name>kestro::ReportRender</name>
    <message>
        <source>kestro-setup: cannot read the test from %1: %2</source>
        <translation>kestro-setup&#xa0;: impossible de lire le test dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>kestro-setup: %1 holds no button test that this version can read</source>
        <translation>kestro-setup&#xa0;: %1 ne contient aucun test des boutons que cette version sait lire</translation>
    </message>
    <message>
        <source>kestro-setup: could not save %1: %2.</source>
        <translation>kestro-setup&#xa0;: impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>kestro-setup: --render-report takes the test&apos;s file and the PDF&apos;s</source>
        <translation>kestro-setup&#xa0;: --render-report attend le fichier du test et celui du PDF</translation>
    </message>
</context>
<context>
    <name>kestro::SettingsFileActions</name>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Charger des réglages</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings of %1 to the board %2?</source>
        <translation>
            <numerusform>Écrire %n réglage de %1 sur la carte %2&#xa0;?</numerusform>
            <numerusform>Écrire les %n réglages de %1 sur la carte %2&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestro settings (*.json)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Réglages Kestro (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>The pattern in brackets stays as it is.</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>kestro::TestReportDialog</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Rapport de test</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Tried</source>
        <translation>Testé</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Appuis</translation>
    </message>
    <message>
        <source>Bounces</source>
        <translation>Rebonds</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encodeur</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Steps, first button</source>
        <translation>Pas, 1er bouton</translation>
    </message>
    <message>
        <source>Steps, second button</source>
        <translation>Pas, 2e bouton</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encodeurs</translation>
    </message>
    <message>
        <source>Save Test Report</source>
        <translation>Enregistrer le rapport de test</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing to test yet: no board is open. Plug in a Kestro board, then press its buttons and turn its encoders; what they do shows here.</source>
        <translation>Rien à tester pour l&apos;instant&#xa0;: aucune carte n&apos;est ouverte. Branchez une carte Kestro, puis appuyez sur ses boutons et tournez ses encodeurs&#xa0;; ce qu&apos;ils font s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Test Report: %1, %2</source>
        <translation>Rapport de test&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Test Report: %1, version %2, %3</source>
        <translation>Rapport de test&#xa0;: %1, version %2, %3</translation>
    </message>
    <message>
        <source>Board %1, tested since %2.</source>
        <translation>Carte %1, testée depuis %2.</translation>
    </message>
    <message>
        <source>Board %1, version %2, tested since %3.</source>
        <translation>Carte %1, version %2, testée depuis %3.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Length unknown: %1.</source>
        <translation>Durée inconnue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
    <message>
        <source>Shortest press (ms)</source>
        <translation>Appui le plus court (ms)</translation>
    </message>
    <message>
        <source>Longest press (ms)</source>
        <translation>Appui le plus long (ms)</translation>
    </message>
    <message>
        <source>Steps against the turn</source>
        <translation>Pas à contresens</translation>
    </message>
    <message>
        <source>Encoder %1 drives B%2: its pulses are steps, which are not judged as bounces.</source>
        <translation>L&apos;encodeur %1 pilote B%2 : ses impulsions sont des pas, qui ne comptent pas comme des rebonds.</translation>
    </message>
    <message>
        <source>encoder %1</source>
        <translation>encodeur %1</translation>
    </message>
    <message>
        <source>Trace: %1</source>
        <translation>Tracé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Verdicts</translation>
    </message>
</context>
<context>
    <name>kestro::TraceDialog</name>
    <message>
        <source>The wheel or + and − zoom; Shift with the wheel, the arrow keys or dragging move along; Home shows all that is kept, End the latest.</source>
        <translation>La molette ou + et − zooment&#xa0;; Maj avec la molette, les flèches ou un glisser font défiler&#xa0;; Début montre tout ce qui est gardé, Fin le plus récent.</translation>
    </message>
    <message>
        <source>encoder %1 (B%2 and B%3)</source>
        <translation>l&apos;encodeur %1 (B%2 et B%3)</translation>
    </message>
    <message>
        <source>Trace of %1</source>
        <translation>Tracé de %1</translation>
    </message>
    <message>
        <source>Each pulse of B%1 is a step one way, each of B%2 a step the other way; a step against the turn is ringed. A bracket shows one frame of a game at 60 frames a second beside a pulse shorter than it.</source>
        <translation>Chaque impulsion de B%1 est un pas dans un sens, chacune de B%2 un pas dans l&apos;autre&#xa0;; un pas à contresens est cerclé. Un crochet montre une image d&apos;un jeu à 60 images par seconde à côté d&apos;une impulsion plus courte.</translation>
    </message>
    <message>
        <source>High while pressed, low while released, each change at the time its report came. Shaded: a bounce, a press within %1 ms of the release before it or one shorter than %2 ms.</source>
        <translation>En haut tant qu&apos;il est appuyé, en bas tant qu&apos;il est relâché, chaque changement à l&apos;heure de son rapport. Ombré&#xa0;: un rebond, un appui moins de %1 ms après le relâchement précédent ou plus court que %2 ms.</translation>
    </message>
    <message>
        <source>Showing %1 to %2 ms. %3</source>
        <translation>Affiché&#xa0;: de %1 à %2&#xa0;ms. %3</translation>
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
        <translation>appuyé</translation>
    </message>
    <message>
        <source>released</source>
        <translation>relâché</translation>
    </message>
    <message>
        <source>released %1, under %2: a bounce</source>
        <translation>relâché %1, moins de %2&#xa0;: un rebond</translation>
    </message>
    <message>
        <source>pressed %1, under %2: a bounce</source>
        <translation>appuyé %1, moins de %2&#xa0;: un rebond</translation>
    </message>
    <message>
        <source>pulse %1; one frame at 60 Hz: %2</source>
        <translation>impulsion %1&#xa0;; une image à 60 Hz&#xa0;: %2</translation>
    </message>
    <message>
        <source>against the turn</source>
        <translation>à contresens</translation>
    </message>
</context>
<context>
    <name>kestro::frmMain</name>
    <message>
        <source>Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.</source>
        <translation>Encodeur %1. Les encodeurs 1 à 8 sont dans la colonne de gauche, 9 à 16 dans celle de droite.</translation>
    </message>
    <message>
        <source>A ring inside a lamp: its button was pressed since the test began. A zigzag: it bounced. Rest the pointer on a lamp for its figures; Test Report… gives the verdicts.</source>
        <translation>Un anneau dans un voyant&#xa0;: son bouton a été appuyé depuis le début du test. Un zigzag&#xa0;: il a rebondi. Posez le pointeur sur un voyant pour voir ses chiffres&#xa0;; «&#xa0;Rapport de test…&#xa0;» donne les verdicts.</translation>
    </message>
    <message>
        <source>Test Report…</source>
        <translation>Rapport de test…</translation>
    </message>
    <message>
        <source>Reset Test</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Rapport de test</translation>
    </message>
    <message>
        <source>Last pressed: none yet</source>
        <translation>Dernier appui&#xa0;: aucun</translation>
    </message>
    <message numerus="yes">
        <source>Last pressed: %1 and %n more</source>
        <translation>
            <numerusform>Dernier appui&#xa0;: %1 et %n autre</numerusform>
            <numerusform>Dernier appui&#xa0;: %1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Last pressed: %1</source>
        <translation>Dernier appui&#xa0;: %1</translation>
    </message>
    <message>
        <source>Serial number of the open board</source>
        <translation>Numéro de série de la carte ouverte</translation>
    </message>
    <message>
        <source>Self diagnostic</source>
        <translation>Autodiagnostic</translation>
    </message>
    <message>
        <source>Saves the open board&apos;s settings to a file, as kestroctl backup does.</source>
        <translation>Enregistre les réglages de la carte ouverte dans un fichier, comme le fait kestroctl backup.</translation>
    </message>
    <message>
        <source>Writes the settings of a file to the open board: it shows what would change and asks first.</source>
        <translation>Écrit les réglages d&apos;un fichier sur la carte ouverte&#xa0;: montre d&apos;abord ce qui changerait et demande confirmation.</translation>
    </message>
    <message>
        <source>Button lamps</source>
        <translation>Voyants des boutons</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Détails de la carte</translation>
    </message>
    <message>
        <source>Rotary encoders</source>
        <translation>Encodeurs rotatifs</translation>
    </message>
    <message>
        <source>Windows buttons</source>
        <extracomment>The board&apos;s buttons as Windows numbers them for games; not the Windows key of a keyboard.</extracomment>
        <translation>Boutons vus par Windows</translation>
    </message>
    <message>
        <source>Encoder %1 mode, buttons %2</source>
        <translation>Mode de l&apos;encodeur %1, boutons %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Not available: %1.</source>
        <translation>Indisponible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Self &amp;Diagnostic</source>
        <translation>Auto&amp;diagnostic</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Charger…</translation>
    </message>
    <message>
        <source>Self diagnostic: %1</source>
        <translation>Autodiagnostic&#xa0;: %1</translation>
    </message>
    <message>
        <source>Joystick buttons</source>
        <extracomment>The board&apos;s buttons as the system numbers them for games.</extracomment>
        <translation>Boutons du joystick</translation>
    </message>
    <message>
        <source>Asks the board to check itself.</source>
        <translation>Demande à la carte de se vérifier elle-même.</translation>
    </message>
    <message>
        <source>Show the Trace of Encoder %1 (B%2)…</source>
        <translation>Afficher le tracé de l&apos;encodeur %1 (B%2)…</translation>
    </message>
    <message>
        <source>Show the Trace of B%1…</source>
        <translation>Afficher le tracé de B%1…</translation>
    </message>
</context>
</TS>
