<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - À propos</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>par les développeurs de Fizzlebead</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead est né du casse-tête classique où l&apos;on fait éclater des blocs de pièces de même couleur.</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Écrit par les développeurs de Fizzlebead. La version 1.00 a vu le jour en janvier 2025&#xa0;; les changements suivants figurent dans l&apos;historique des versions.</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead peut être copié et partagé librement. Quiconque modifie ses fichiers doit le signaler et ne doit pas diffuser le résultat comme le jeu d&apos;origine.</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   Les règles ont été fixées au fil de nombreuses parties d&apos;essai pour que la patience paie&#xa0;: un grand bloc rapporte bien plus de points que plusieurs petits.</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   Suggestions et rapports d&apos;erreur sont les bienvenus dans le gestionnaire de tickets du projet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message numerus="yes">
        <source>%n %1 balls</source>
        <translation>
            <numerusform>%n bille %1</numerusform>
            <numerusform>%n billes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Maintenant %1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, en surbrillance</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>Score %1, %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>Bloc de %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>Bille seule, pas d&apos;autres %1 à côté</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>Case vide, pas de bille</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>Surbrillance retirée</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>%n %1 éclatée, %2</numerusform>
            <numerusform>%n %1 éclatées, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Bord du plateau</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Nouvelle partie, %1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>Colonne suivante vide</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>Plateau vidé</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Plus aucun bloc</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>Billes restantes&#xa0;: %1, bonus de nettoyage %2, total %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>Indice&#xa0;: %n bille %1 en colonne %2, rangée %3</numerusform>
            <numerusform>Indice&#xa0;: %n billes %1 en colonne %2, rangée %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>Colonne suivante, de haut en bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>Partie d&apos;invité, non comptée</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>Numéro du plateau</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>Ce plateau&#xa0;:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>Cette partie a été enregistrée avant que les plateaux aient un numéro.</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>&amp;Numéro du plateau à jouer&#xa0;:</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>Numéro du plateau à jouer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
</context>
<context>
    <name>BoardReadings</name>
    <message>
        <source>%1 %2</source>
        <comment>a run of balls: how many, their colour</comment>
        <translation>%1× %2</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 at column %2, row %3</source>
        <translation>
            <numerusform>%n bille %1 en colonne %2, rangée %3</numerusform>
            <numerusform>%n billes %1 en colonne %2, rangée %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rangée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Colonne %1, de haut en bas&#xa0;: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Plus aucun bloc</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>Blocs&#xa0;: %1, les meilleurs d&apos;abord&#xa0;: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>Billes restantes&#xa0;: %1, blocs&#xa0;: %2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>Encore %1 à éliminer pour le bonus</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>Bonus actuel&#xa0;: %1 points</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>Pas de billes %1</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>bleues</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vertes</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouges</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaunes</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>Score de la partie&#xa0;:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>Bonus de nettoyage&#xa0;:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Score total&#xa0;:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Score moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Parties jouées&#xa0;:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>Plateau %1&#xa0;: par pas encore connu</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>Plateau %1&#xa0;: par pour l’instant %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>Plateau %1&#xa0;: par %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Aide de Fizzlebead</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   Sommaire&#xa0;:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Jouer à Fizzlebead</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. Régler les options de Fizzlebead</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. Statistiques</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. Le menu Affichage</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. Jouer au clavier</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Jouer à Fizzlebead</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   Le plateau contient des billes de cinq couleurs, sur 11 colonnes
et 12 rangées. Votre but est de rassembler les billes d&apos;une même
couleur en grands blocs avant de les faire éclater&#xa0;: plus un bloc
contient de billes, plus il rapporte de points. Un bloc de n billes
vaut n x (n - 1) points&#xa0;; un bloc de dix (90 points) vaut donc bien
plus que cinq blocs de deux (10 points en tout). Prévoyez vos
coups&#xa0;: faire éclater d&apos;abord un petit bloc peut réunir deux parties
d&apos;un bloc plus grand.</translation>
    </message>
    <message>
        <source>   To burst a block, a fizzlebead must touch at least one other of
its colour to its left or right, above or below it. The first click
highlights the whole block that it belongs to, and a new fizzlebead
pops up beside it showing the points that the block would bring. A
second click on the highlighted block bursts it: the fizzlebeads
above fall down and the board closes up. A click anywhere else only
cancels the highlight. With Display Bursts ticked in the Options
window you see the block break before it disappears. The game ends
when no two touching fizzlebeads share a colour.</source>
        <translation>   Pour faire éclater un bloc, une bille doit toucher au moins une
autre bille de sa couleur à sa gauche ou à sa droite, au-dessus ou
au-dessous d&apos;elle. Le premier clic met en évidence tout le bloc
auquel elle appartient, et une nouvelle bille apparaît à côté en
indiquant les points que le bloc rapporterait. Un second clic sur le
bloc mis en évidence le fait éclater&#xa0;: les billes du dessus tombent
et le plateau se resserre. Un clic ailleurs annule seulement la mise
en évidence. Si «&#xa0;Afficher les éclatements&#xa0;» est coché dans la
fenêtre Options, vous voyez le bloc se briser avant de disparaître.
La partie se termine quand plus aucune paire de billes voisines n&apos;a
la même couleur.</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   Bonus de nettoyage. Laissez moins de 5 billes sur le plateau et
vous gagnez des points en plus à la fin de la partie&#xa0;: 100 points
pour un plateau vide, et 80, 60, 40 ou 20 points s&apos;il reste 1, 2, 3
ou 4 billes. Le bonus s&apos;ajoute au total de la partie dans la fenêtre
«&#xa0;Partie terminée&#xa0;!&#xa0;», et c&apos;est ce total que comptent les
statistiques.</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   Annuler. Le dernier coup peut être annulé avec le bouton Annuler
à côté du score, ou avec Annuler dans le menu Options (Ctrl+Z).
L&apos;annulation retire aussi les points et, en Continu et en
Méga-décalage, les nouvelles colonnes. Un seul coup peut être
annulé, et plus aucun une fois la partie terminée.</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   Indice. Choisissez Indice dans le menu Jeu (ou appuyez sur
Ctrl+H) et le jeu cherche le bloc qui mène au meilleur score final,
bonus de nettoyage compris, puis le met en évidence comme le ferait
un clic. Le curseur du clavier se place dessus, si bien qu&apos;il suffit
d&apos;appuyer sur Espace ou Entrée pour le faire éclater. La recherche
ne voit que ce que vous voyez&#xa0;: le plateau et, en Continu et en
Méga-décalage, la colonne suivante dans la barre. Un clic, une
touche ou une commande de menu pendant qu&apos;elle réfléchit l&apos;arrête.</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. Régler les options de Fizzlebead</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   Pour ouvrir la fenêtre Options&#xa0;:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- Cliquez sur Options dans la barre de menus.</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- Choisissez Options… (ou appuyez sur Ctrl+O).</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- Modifiez les réglages, puis cliquez sur OK ou appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   Quelle que soit la façon de fermer la fenêtre (OK, Entrée, Échap
ou le bouton de fermeture de sa barre de titre), vos modifications
sont conservées. Les options&#xa0;:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - Jouer les sons&#xa0;: joue un son quand des billes éclatent, quand
      un coup est annulé, quand une partie se termine et quand une
      nouvelle partie commence.</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - Confirmer la fin de partie&#xa0;: demande une confirmation avant
      que Nouvelle partie ne termine la partie en cours&#xa0;; la partie
      qui suit une partie terminée commence sans question.</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - Mode invité&#xa0;: les invités jouent sans modifier les
      statistiques. Le cocher fait aussitôt de la partie en cours
      une partie d&apos;invité&#xa0;; le décocher ne concerne que les parties
      commencées ensuite. À la fin d&apos;une partie d&apos;invité, la fenêtre
      affiche --- pour la moyenne et les parties jouées.</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - Style de jeu&#xa0;: ne concerne que les parties commencées ensuite.
      Les styles&#xa0;:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - Standard&#xa0;: un nombre fixe de billes qui n&apos;augmente
          jamais&#xa0;; les colonnes se resserrent vers la droite.</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - Continu&#xa0;: chaque fois qu&apos;une colonne entière a éclaté et
          que le reste s&apos;est décalé vers la droite, une nouvelle
          colonne aléatoire apparaît à gauche, si bien qu&apos;une partie
          peut durer longtemps. Une barre sous le plateau montre la
          colonne suivante.</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - Décalage&#xa0;: après un éclatement, toutes les billes
          restantes au-dessus et à gauche se décalent vers le bas et
          vers la droite.</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - Méga-décalage&#xa0;: Décalage et Continu à la fois&#xa0;: les billes
          se décalent vers le bas et vers la droite tandis que les
          colonnes vides se remplissent par la gauche.</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. Statistiques</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   Les statistiques sont tenues séparément pour chaque style de jeu
et conservées avec la partie en cours dans le fichier Fizzlebe.svg&#xa0;;
les parties d&apos;invité ne sont pas comptées. Pour ouvrir la fenêtre
Statistiques&#xa0;:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- Choisissez Statistiques… (ou appuyez sur Ctrl+S).</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   Pour chaque style, la fenêtre affiche trois chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- Parties&#xa0;: le nombre de parties jouées.</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- Moyenne&#xa0;: le score moyen des parties de ce style, avec deux
  décimales quand «&#xa0;Moyennes avec décimales&#xa0;» est coché.</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- Record&#xa0;: le meilleur score de ce style.</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   Les scores comprennent le bonus de nettoyage. Le bouton
Réinitialiser, après confirmation, efface toutes les statistiques de
tous les styles. La partie en cours et les options restent telles
quelles.</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. Le menu Affichage</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   Le menu Affichage change l&apos;apparence du jeu. Les deux choix sont
conservés avec la partie en cours dans le fichier Fizzlebe.svg.</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- Zoom avant (Ctrl++ ou Ctrl+=)&#xa0;: dessine chaque fenêtre du jeu
  deux, trois ou quatre fois plus grande, chaque point devenant un
  carré net. Zoom avant est grisé quand la taille suivante ne
  tiendrait pas à l&apos;écran.</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- Zoom arrière (Ctrl+-)&#xa0;: revient à la taille inférieure.</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- Taille normale (Ctrl+0)&#xa0;: revient à la taille pour laquelle le jeu
  a été conçu.</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- Formes sur les billes&#xa0;: un petit symbole sur chaque bille, une
  forme par couleur, pour distinguer les couleurs sans les voir&#xa0;: un
  anneau sur le bleu, un carré sur le magenta, un triangle sur le
  vert, un plus sur le rouge et une croix sur le jaune. La colonne
  suivante et les éclatements les montrent aussi.</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. Jouer au clavier</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   Une touche fléchée affiche un curseur sur le plateau, un cadre
pointillé noir et blanc à l&apos;intérieur d&apos;une case, d&apos;abord là où la
souris a été relâchée en dernier ou sur la case en bas à gauche&#xa0;;
les flèches suivantes le déplacent d&apos;une case, Début et Fin aux
bouts de sa rangée. Espace ou Entrée agit sur la case du curseur
comme un clic à cet endroit. Un clic sur le plateau cache le curseur
jusqu&apos;à la prochaine touche fléchée.</translation>
    </message>
    <message>
        <source>   With a screen reader such as Orca, the cell under the cursor has
the focus whenever the game&apos;s window is active, from the start and
after every menu and every window; the first arrow moves from that
cell. A cell is read by its colour, its highlight and then its
column and row: &quot;Yellow, highlighted, 4, 5&quot;. Each arrow reads the
new cell, and &quot;Edge of the board&quot; when the cursor can go no
further. Space or Enter says in one sentence what happened: &quot;Block
of 10 yellow balls, 90 points&quot;, &quot;Single yellow ball, no block&quot;,
&quot;Highlight removed&quot; or &quot;Burst 10 yellow, 90 points. Score 90. Now
magenta&quot;; the sentence ends with the colour now under the cursor
and, in Continuous and MegaShift, with the next column when it
changes, read from top to bottom as it will stand on the board.
Ctrl+Z says &quot;Undone&quot; and the score, or &quot;Nothing to undo&quot;. The
score and the style are the window&apos;s status bar (&quot;Score 90,
Standard&quot;), and the &quot;Game Over!&quot; window reads the balls left, the
bonus and the total as it opens. The board leaves the keypad&apos;s
Enter key to the screen reader&apos;s commands.</source>
        <translation>   Avec un lecteur d&apos;écran comme Orca, la case sous le curseur a le
focus dès que la fenêtre du jeu est active, dès le démarrage et
après chaque menu et chaque fenêtre&#xa0;; la première flèche part de
cette case. Une case est lue par sa couleur, sa surbrillance, puis
sa colonne et sa rangée&#xa0;: «&#xa0;Jaune, en surbrillance, 4, 5&#xa0;». Chaque
flèche lit la nouvelle case, et «&#xa0;Bord du plateau&#xa0;» quand le curseur
ne peut pas aller plus loin. Espace ou Entrée dit en une phrase ce
qui s&apos;est passé&#xa0;: «&#xa0;Bloc de 10 billes jaunes, 90 points&#xa0;», «&#xa0;Bille
seule, pas d&apos;autres jaunes à côté&#xa0;», «&#xa0;Surbrillance retirée&#xa0;» ou
«&#xa0;10 jaunes éclatées, 90 points. Score 90. Maintenant magenta&#xa0;»&#xa0;; la
phrase finit par la couleur qui se trouve maintenant sous le curseur
et, en Continu et en Méga-décalage, par la colonne suivante quand
elle change, lue de haut en bas telle qu&apos;elle se placera sur le
plateau. Ctrl+Z dit «&#xa0;Annulé&#xa0;» et le score, ou «&#xa0;Rien à annuler&#xa0;».
Le score et le style s&apos;affichent dans la barre d&apos;état de la fenêtre
(«&#xa0;Score 90, Standard&#xa0;»), et la fenêtre «&#xa0;Partie terminée&#xa0;!&#xa0;» lit à
son ouverture les billes restantes, le bonus et le total. Le plateau
laisse la touche Entrée du pavé numérique aux commandes du lecteur
d&apos;écran.</translation>
    </message>
    <message>
        <source>   Keys that read the board at once: R reads the cursor&apos;s row and C
its column as runs of colours (&quot;Row 11: 4 green, yellow, 2 blue, 4
empty&quot;); B names the biggest blocks, best first, with their points
and places; N moves the cursor to the next of those blocks and K to
the next block along the rows; 1 to 5 move it to the next blue,
magenta, green, red or yellow ball; L says the balls and blocks
left and how many more balls to clear for the bonus. While a
screen reader is active, Esc or Alt+F4 asks before the game closes
(No is the default); the game is saved either way.</source>
        <translation>   Touches qui lisent le plateau d&apos;un coup&#xa0;: R lit la rangée du
curseur et C sa colonne en suites de couleurs («&#xa0;Rangée 11&#xa0;: 4×
vert, jaune, 2× bleu, 4× vide&#xa0;»)&#xa0;; B nomme les plus grands blocs,
les meilleurs d&apos;abord, avec leurs points et leurs places&#xa0;; N place
le curseur sur le bloc suivant parmi eux et K sur le bloc suivant le
long des rangées&#xa0;; 1 à 5 le placent sur la bille bleue, magenta,
verte, rouge ou jaune suivante&#xa0;; L dit les billes et les blocs
restants et combien de billes éliminer encore pour le bonus. Tant
qu&apos;un lecteur d&apos;écran est actif, Échap ou Alt+F4 demande
confirmation avant de fermer le jeu (Non par défaut)&#xa0;; la partie est
enregistrée dans tous les cas.</translation>
    </message>
    <message>
        <source>   Numbered boards. Every board has a number of up to seven digits,
and the number with the style fixes the board and, in Continuous
and MegaShift, every column that will enter, whatever you do. In
the Game menu, Restart Board (Ctrl+R) deals the board on the screen
again from its start; Board Number... shows the board&apos;s number, to
copy and share, and plays the board whose number you type, in the
style chosen for the next game; Today&apos;s Board plays the board of
today&apos;s date, the same for every player that day. Both ask first,
as New Game does. A game saved before boards had numbers has none,
and Restart Board is then greyed out.</source>
        <translation>   Plateaux numérotés. Chaque plateau a un numéro d&apos;au plus sept
chiffres, et ce numéro, avec le style, fixe le plateau et, en
Continu et Méga-décalage, chaque colonne qui entrera, quoi que vous
fassiez. Dans le menu Jeu, Recommencer le plateau (Ctrl+R) redonne
le plateau à l&apos;écran depuis son début&#xa0;; Numéro du plateau… montre le
numéro du plateau, à copier et à partager, et joue le plateau dont
vous tapez le numéro, dans le style choisi pour la prochaine
partie&#xa0;; Plateau du jour joue le plateau de la date du jour, le même
pour tous les joueurs ce jour-là. Les deux demandent d&apos;abord, comme
Nouvelle partie. Une partie enregistrée avant que les plateaux aient
un numéro n&apos;en a pas, et Recommencer le plateau est alors grisé.</translation>
    </message>
    <message>
        <source>   Par. While you play a numbered board, the game plays the same
board from its start in the background, knowing every column that
will enter, with the search the hint uses: a few seconds at the
lowest priority, waiting while you click or type and while the
hint thinks. Its best final score, bonus included, is the board&apos;s
par: the Game Over window shows it on a line of its own under the
button, and the Board Number window shows it too, &quot;so far&quot; while
the search goes on.</source>
        <translation>   Par. Pendant que vous jouez un plateau numéroté, le jeu joue le
même plateau depuis son début en arrière-plan, en connaissant chaque
colonne qui entrera, avec la recherche de l’indice&#xa0;: quelques
secondes à la priorité la plus basse, en attendant pendant que vous
cliquez ou tapez et pendant que l’indice réfléchit. Son meilleur
score final, bonus compris, est le par du plateau&#xa0;: la fenêtre de
fin de partie l’affiche sur une ligne à part sous le bouton, et la
fenêtre Numéro du plateau l’affiche aussi, «&#xa0;pour l’instant&#xa0;» tant
que la recherche continue.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - Manuel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Taille normale</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>&amp;Formes sur les billes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Manuel…</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>&amp;Historique des versions…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>&amp;Recommencer le plateau</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>Numéro du &amp;plateau…</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Plateau du &amp;jour</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Quitter sans enregistrer</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>.</source>
        <comment>the decimal mark</comment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>Confirmer la fin de partie</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>Moyennes avec décimales</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>Afficher les éclatements</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>Mode invité</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>Style de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Méga-décalage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>S&apos;applique à la prochaine partie</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>Voulez-vous vraiment réinitialiser vos statistiques&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>Voulez-vous vraiment quitter&#xa0;? La partie est enregistrée pour la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

L&apos;ancien fichier est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

Il ne peut pas être mis de côté sous %1&#xa0;: %2. Il reste tel quel, et cette partie ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>Aucun fichier de partie enregistrée n&apos;a été trouvé dans le dossier local. Un nouveau fichier sera créé avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>La version du fichier de votre partie enregistrée est incompatible avec le programme. Toutes les données de votre partie enregistrée seront réinitialisées.</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>Impossible de lire le fichier de partie enregistrée %1&#xa0;: %2. Une nouvelle partie commence avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>Impossible de créer le fichier de partie enregistrée %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>La partie n&apos;a pas été enregistrée. Le fichier %1 était inutilisable au démarrage et ne peut pas être mis de côté sous %2&#xa0;: %3. Il reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>Impossible d&apos;enregistrer la partie dans %1&#xa0;: %2.

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>La partie enregistrée précédente est inchangée.</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>Aucun fichier de partie enregistrée antérieur n&apos;existe à cet emplacement.</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead est déjà en cours d&apos;exécution avec le fichier de partie enregistrée %1.

Une partie enregistrée ne peut être utilisée que par un seul exemplaire du jeu à la fois&#xa0;: celui-ci se ferme donc et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>autre chose a pris la place du fichier</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>ni le dossier %1 (%2) ni un fichier de verrou à l&apos;intérieur (%3) ne peuvent être verrouillés</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>Impossible d&apos;enregistrer la partie dans %1&#xa0;: le dossier %2 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>Impossible d&apos;enregistrer la partie dans %1&#xa0;: quelque chose qui n&apos;est pas une partie enregistrée de ce jeu a pris sa place et ne peut pas être mis de côté sous %2&#xa0;: %3. Il reste tel quel.</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>Quelque chose qui n&apos;est pas une partie enregistrée de ce jeu avait pris la place de %1. Il est conservé sous le nom %2, et la partie est enregistrée dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead ne peut pas s&apos;assurer qu&apos;aucune autre copie n&apos;utilise le fichier de partie enregistrée %1&#xa0;: %2.

Le jeu continue. Si une autre copie utilise le même fichier, celle qui se ferme en dernier garde sa partie et celle de l&apos;autre est perdue.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead ne peut pas conserver sa partie enregistrée dans son dossier de données&#xa0;: %1.

Cette fois, le fichier de partie enregistrée est celui de %2.</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>Impossible de transférer le fichier de partie enregistrée %1 dans le dossier de données %2&#xa0;: %3.

Le fichier reste où il est, inchangé, et une nouvelle partie commence dans le dossier de données.</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>le dossier n&apos;existe plus</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>autre chose prend sans cesse la place du fichier</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>il est endommagé et ne peut pas être mis de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>c&apos;est le fichier d&apos;un autre programme</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>une version plus récente du jeu l&apos;a écrit</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>un autre dossier a pris la place de celui où le jeu a démarré</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>c&apos;est un lien symbolique, pas un fichier</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>ni XDG_DATA_HOME ni HOME ne désigne un dossier</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>impossible d&apos;entrer dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>il est plus long qu&apos;une partie enregistrée</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>Impossible d&apos;enregistrer la partie dans %1&#xa0;: le dossier %2 n&apos;est plus celui où le jeu a démarré. Il a été déplacé ou remplacé pendant que le jeu tournait, et ce qui s&apos;y trouve maintenant reste tel quel.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>Impossible de conserver les données supplémentaires du jeu dans %1&#xa0;: %2. Ce qui s&apos;y trouve reste tel quel&#xa0;; la partie enregistrée n&apos;est pas touchée.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Méga-décalage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Méga-décalage</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Méga-décalage</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Historique des versions de Fizzlebead</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   Signification des symboles&#xa0;:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - Ajouté</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - Retiré</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - Modifié</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - Corrigé</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] Indice dans le menu Jeu (Ctrl+H) met en évidence le bloc qui
     mène au meilleur score final qu&apos;il peut trouver.</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead parle allemand, français, espagnol, italien,
     portugais du Brésil, néerlandais, polonais, russe, japonais et
     chinois simplifié, selon la langue du système.</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] Avec un lecteur d&apos;écran comme Orca, chaque case, chaque coup et
     la fin d&apos;une partie sont annoncés en une seule phrase courte.</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] La fenêtre principale garde sa place avec tous les gestionnaires
     de fenêtres&#xa0;: redémarrage après redémarrage et zoom après zoom,
     elle revient là où elle avait été laissée, sa barre de titre à
     l&apos;écran.</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] Les fenêtres Options, Statistiques et «&#xa0;Partie terminée&#xa0;!&#xa0;»
     restent au-dessus de la fenêtre principale à laquelle elles
     appartiennent, et aucun bouton de barre de titre ne peut
     terminer la partie sans l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] Le zoom ne propose et ne rétablit que des tailles qui tiennent à
     l&apos;écran.</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] La croix de la bille jaune est aussi épaisse que les autres
     formes, et la bulle des points est nette à chaque zoom, ses
     chiffres bien à l&apos;écart du cercle.</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] De nombreuses petites améliorations du jeu, de ce que dit un
     lecteur d&apos;écran et de la sécurité de la partie enregistrée.</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] Le menu Affichage&#xa0;: Zoom avant, Zoom arrière et Taille normale
     dessinent chaque fenêtre deux, trois ou quatre fois plus
     grande, avec des images nettes.</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] Formes sur les billes&#xa0;: sur chaque bille, un symbole dont la
     forme est propre à sa couleur, pour distinguer les couleurs
     sans les voir.</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] Jouer au clavier&#xa0;: les touches fléchées, Début et Fin déplacent
     un curseur sur le plateau&#xa0;; Espace ou Entrée agit sur sa bille
     comme un clic de souris.</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] Un lecteur d&apos;écran lit le plateau case par case, le bloc mis en
     évidence, ses points, le score et la colonne suivante.</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] Le bouton Annuler porte un nom qu&apos;un lecteur d&apos;écran peut
     prononcer.</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] Les statistiques sont enregistrées dès leur réinitialisation, et
     restent donc effacées même si le programme ne se termine pas
     normalement.</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] La fenêtre À propos nomme les développeurs de Fizzlebead et
     renvoie au gestionnaire de tickets du projet pour les
     suggestions et les rapports d&apos;erreur.</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] Fermer la fenêtre Options avec Échap pendant que la liste des
     styles de jeu a le focus conserve les modifications, comme OK.</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] Mode invité&#xa0;: les invités peuvent jouer sans modifier les
     statistiques des styles de jeu.</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] Méga-décalage, le style de jeu qui réunit Décalage et Continu.</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] Le son joué quand un bloc est mis en évidence&#xa0;; les sons
     marquent désormais les éclatements, l&apos;annulation, ainsi que le
     début et la fin d&apos;une partie.</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] Style de jeu Continu, avec une barre sous le plateau qui montre
     la colonne suivante.</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] Style de jeu Décalage.</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] Bonus de nettoyage quand il reste moins de 5 billes sur le
     plateau.</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] Bouton Annuler à côté du score.</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] Option Moyennes avec décimales pour la fenêtre Statistiques et
     celle de fin de partie.</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] Nouvelle partie demande confirmation avant de terminer une
     partie en cours (option Confirmer la fin de partie).</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] La fenêtre principale revient à l&apos;endroit où elle avait été
     laissée.</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] Première version&#xa0;: le style de jeu Standard, les sons, les
     statistiques, un manuel et la fenêtre À propos, avec la partie
     en cours et les statistiques conservées dans le fichier de
     partie enregistrée Fizzlebe.svg.</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - Historique des versions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
