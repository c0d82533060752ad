<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - Sobre</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>pelos desenvolvedores do Fizzlebead</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead nasceu do clássico quebra-cabeça de estourar blocos de peças da mesma cor.</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Escrito pelos desenvolvedores do Fizzlebead. A versão 1.00 foi criada em janeiro de 2025; as mudanças seguintes estão no histórico de versões.</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   O Fizzlebead pode ser copiado e compartilhado livremente. Quem alterar seus arquivos deve informar isso e não pode distribuir o resultado como o jogo original.</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   As regras foram definidas em muitos jogos de teste para que a paciência compense: um bloco grande rende muito mais pontos do que vários pequenos.</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   Sugestões e relatos de erros são bem-vindos no rastreador de problemas do projeto.</translation>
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
            <numerusform>%n bolinha %1</numerusform>
            <numerusform>%n bolinhas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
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
        <translation>Agora %1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, destacado</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>Pontuação %1, %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Pontuação %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>Bloco de %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>Bolinha sozinha, sem outras %1 ao lado</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>Casa vazia, sem bolinha</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>Destaque removido</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>Estourou %n %1, %2</numerusform>
            <numerusform>Estouraram %n %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Desfeito</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Borda do tabuleiro</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Novo jogo, %1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>Próxima coluna vazia</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>Tabuleiro limpo</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Nenhum bloco restante</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>Bolinhas restantes: %1, bônus de limpeza %2, total %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>Dica: %n bolinha %1 na coluna %2, linha %3</numerusform>
            <numerusform>Dica: %n bolinhas %1 na coluna %2, linha %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>Próxima coluna, de cima para baixo: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>Partida de visitante, não contada</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>Número do tabuleiro</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>Este tabuleiro:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>Este jogo foi salvo antes de os tabuleiros terem número.</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>&amp;Número do tabuleiro a jogar:</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>Número do tabuleiro que você quer jogar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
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
            <numerusform>%n bolinha %1 na coluna %2, linha %3</numerusform>
            <numerusform>%n bolinhas %1 na coluna %2, linha %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Coluna %1, de cima para baixo: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Nenhum bloco restante</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>Blocos: %1, os melhores primeiro: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>Bolinhas restantes: %1, blocos: %2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>Elimine mais %1 para o bônus</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>Bônus agora %1 pontos</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>Sem bolinhas %1</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>azuis</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verdes</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelhas</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelas</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>Pontuação da partida:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>Bônus de limpeza:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Pontuação total:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Pontuação média:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Partidas jogadas:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>Tabuleiro %1: par ainda desconhecido</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>Tabuleiro %1: par até agora %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>Tabuleiro %1: par %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Ajuda do Fizzlebead</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   Conteúdo:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Como jogar Fizzlebead</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. Configurar as opções do Fizzlebead</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. Estatísticas</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. O menu Exibir</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. Jogar com o teclado</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Como jogar Fizzlebead</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   O tabuleiro tem bolinhas de cinco cores, em 11 colunas e 12
linhas. Seu objetivo é juntar bolinhas da mesma cor em blocos
grandes antes de estourá-las: quanto mais bolinhas um bloco tem,
mais pontos ele rende. Um bloco de n bolinhas vale n x (n - 1)
pontos, então um bloco de dez (90 pontos) vale mais que cinco blocos
de dois (10 pontos no total). Planeje com antecedência: estourar
antes um bloco pequeno pode unir duas partes de um bloco maior.</translation>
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
        <translation>   Para estourar um bloco, uma bolinha precisa encostar em pelo
menos outra da mesma cor à esquerda ou à direita, acima ou abaixo
dela. O primeiro clique destaca o bloco inteiro ao qual ela
pertence, e uma nova bolinha aparece ao lado mostrando os pontos que
o bloco renderia. Um segundo clique no bloco destacado o estoura: as
bolinhas de cima caem e o tabuleiro se compacta. Um clique em
qualquer outro lugar só desfaz o destaque. Com “Mostrar estouros”
marcado na janela Opções, você vê o bloco se partir antes de sumir.
A partida termina quando não há mais duas bolinhas vizinhas da mesma
cor.</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   Bônus de limpeza. Deixe menos de 5 bolinhas no tabuleiro e você
ganha pontos extras no fim da partida: 100 pontos por um tabuleiro
vazio, e 80, 60, 40 ou 20 pontos se sobrarem 1, 2, 3 ou 4 bolinhas.
O bônus é somado ao total da partida na janela “Fim de jogo!”, e é
esse total que as estatísticas contam.</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   Desfazer. A última jogada pode ser desfeita com o botão Desfazer
ao lado da pontuação, ou com Desfazer no menu Opções (Ctrl+Z).
Desfazer também tira os pontos ganhos e, em Contínuo e
Megadeslocamento, retira as novas colunas. Só uma jogada pode ser
desfeita, e não depois que a partida termina.</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   Dica. Escolha Dica no menu Jogo (ou pressione Ctrl+H) e o jogo
procura o bloco que leva à melhor pontuação final, com o bônus de
limpeza, e o destaca como um clique faria. O cursor do teclado vai
para ele, então Espaço ou Enter o estoura. A busca só vê o que você
vê: o tabuleiro e, em Contínuo e Megadeslocamento, a próxima coluna
na barra. Um clique, uma tecla ou um comando de menu enquanto ela
pensa a interrompe.</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. Configurar as opções do Fizzlebead</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   Para abrir a janela Opções:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- Clique em Opções na barra de menus.</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- Escolha Opções… (ou pressione Ctrl+O).</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- Altere as configurações e clique em OK ou pressione Enter.</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   Qualquer forma de fechar a janela (OK, Enter, Esc ou o botão de
fechar da barra de título) mantém suas alterações. As opções:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - Tocar sons: toca um som quando bolinhas estouram, quando uma
      jogada é desfeita, quando uma partida termina e quando uma
      nova partida começa.</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - Confirmar fim de jogo: pede confirmação antes que Novo jogo
      encerre a partida em andamento; a partida que vem depois de
      uma partida terminada começa sem pergunta.</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - Modo visitante: visitantes jogam sem alterar as estatísticas.
      Marcar a opção transforma na hora a partida em andamento em
      uma partida de visitante; desmarcar afeta só as partidas
      iniciadas depois. No fim de uma partida de visitante, a janela
      mostra --- na média e nas partidas jogadas.</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - Estilo de jogo: afeta só as partidas iniciadas depois. Os
      estilos:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - Padrão: um número fixo de bolinhas que nunca aumenta; as
          colunas se juntam à direita.</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - Contínuo: sempre que uma coluna inteira estoura e o resto
          se desloca para a direita, uma nova coluna aleatória
          aparece à esquerda, então uma partida pode durar bastante.
          Uma barra abaixo do tabuleiro mostra a próxima coluna.</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - Deslocamento: depois de um estouro, todas as bolinhas
          restantes acima e à esquerda se deslocam para baixo e para
          a direita.</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - Megadeslocamento: Deslocamento e Contínuo juntos: as
          bolinhas se deslocam para baixo e para a direita enquanto
          as colunas vazias se enchem pela esquerda.</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. Estatísticas</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   As estatísticas são registradas separadamente para cada estilo de
jogo e guardadas com a partida em andamento no arquivo Fizzlebe.svg;
partidas de visitante não contam. Para abrir a janela Estatísticas:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- Escolha Estatísticas… (ou pressione Ctrl+S).</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   Para cada estilo a janela mostra três números:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- Partidas: o número de partidas jogadas.</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- Média: a pontuação média das partidas do estilo, com duas casas
  decimais quando “Médias com decimais” está marcado.</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- Recorde: a maior pontuação do estilo.</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   As pontuações incluem o bônus de limpeza. O botão Redefinir,
depois de uma confirmação, apaga todas as estatísticas de todos os
estilos. A partida em andamento e as opções continuam como estão.</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. O menu Exibir</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   O menu Exibir muda a aparência do jogo. As duas escolhas são
guardadas com a partida em andamento no arquivo Fizzlebe.svg.</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- Ampliar (Ctrl++ ou Ctrl+=): desenha cada janela do jogo duas, três
  ou quatro vezes maior, cada ponto um quadrado nítido. Ampliar fica
  acinzentado quando o próximo tamanho não caberia na tela.</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- Reduzir (Ctrl+-): volta a um tamanho menor.</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- Tamanho normal (Ctrl+0): volta ao tamanho para o qual o jogo foi
  feito.</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- Formas nas bolinhas: um pequeno símbolo em cada bolinha, uma forma
  para cada cor, para distinguir as cores sem vê-las: um anel no
  azul, um quadrado no magenta, um triângulo no verde, um sinal de
  mais no vermelho e um xis no amarelo. A próxima coluna e os
  estouros também as mostram.</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. Jogar com o teclado</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   Uma tecla de seta mostra um cursor no tabuleiro, uma moldura
tracejada preta e branca dentro de uma casa, primeiro onde o mouse
foi solto pela última vez ou na casa do canto inferior esquerdo; as
setas seguintes o movem uma casa, e Home e End o levam às pontas da
sua linha. Espaço ou Enter age sobre a casa do cursor como um clique
nela. Um clique no tabuleiro esconde o cursor até a próxima tecla de
seta.</translation>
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
        <translation>   Com um leitor de tela como o Orca, a casa sob o cursor tem o foco
sempre que a janela do jogo está ativa, desde o início e depois de
cada menu e janela; a primeira seta parte dela. Uma casa é lida pela
cor, pelo destaque e depois pela coluna e pela linha: “Amarelo,
destacado, 4, 5”. Cada seta lê a nova casa, e “Borda do tabuleiro”
quando o cursor não pode ir mais longe. Espaço ou Enter diz numa
frase o que aconteceu: “Bloco de 10 bolinhas amarelas, 90 pontos”,
“Bolinha sozinha, sem outras amarelas ao lado”, “Destaque removido”
ou “Estouraram 10 amarelas, 90 pontos. Pontuação 90. Agora magenta”;
a frase termina com a cor que agora está sob o cursor e, em Contínuo
e Megadeslocamento, com a próxima coluna quando ela muda, lida de
cima para baixo como ficará no tabuleiro. Ctrl+Z diz “Desfeito” e a
pontuação, ou “Nada para desfazer”. A pontuação e o estilo aparecem
na barra de status da janela (“Pontuação 90, Padrão”), e a janela
“Fim de jogo!” lê ao abrir as bolinhas restantes, o bônus e o total.
O tabuleiro deixa o Enter do teclado numérico para os comandos do
próprio leitor de tela.</translation>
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
        <translation>   Teclas que leem o tabuleiro na hora: R lê a linha do cursor e C
sua coluna como sequências de cores (“Linha 11: 4× verde, amarelo,
2× azul, 4× vazio”); B diz os maiores blocos, os melhores primeiro,
com seus pontos e lugares; N leva o cursor ao próximo desses blocos
e K ao próximo bloco ao longo das linhas; de 1 a 5 o levam à próxima
bolinha azul, magenta, verde, vermelha ou amarela; L diz as bolinhas
e os blocos que restam e quantas bolinhas ainda eliminar para o
bônus. Enquanto um leitor de tela está ativo, Esc ou Alt+F4
perguntam antes de fechar o jogo (Não é o padrão); o jogo é salvo de
qualquer forma.</translation>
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
        <translation>   Tabuleiros numerados. Todo tabuleiro tem um número de até sete
dígitos, e o número junto com o estilo fixa o tabuleiro e, em
Contínuo e Megadeslocamento, cada coluna que vai entrar, faça você o
que fizer. No menu Jogo, Reiniciar tabuleiro (Ctrl+R) distribui de
novo, desde o início, o tabuleiro da tela; Número do tabuleiro…
mostra o número do tabuleiro, para copiar e compartilhar, e joga o
tabuleiro cujo número você digitar, no estilo escolhido para o
próximo jogo; Tabuleiro de hoje joga o tabuleiro da data de hoje, o
mesmo para todos os jogadores nesse dia. Ambos perguntam antes, como
Novo jogo. Um jogo salvo antes de os tabuleiros terem número não tem
nenhum, e Reiniciar tabuleiro fica então acinzentado.</translation>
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
        <translation>   Par. Enquanto você joga um tabuleiro numerado, o jogo joga o
mesmo tabuleiro desde o início em segundo plano, conhecendo cada
coluna que vai entrar, com a busca que a dica usa: alguns segundos
na prioridade mais baixa, esperando enquanto você clica ou digita e
enquanto a dica pensa. Sua melhor pontuação final, bônus incluído, é
o par do tabuleiro: a janela de fim de jogo o mostra numa linha
própria abaixo do botão, e a janela Número do tabuleiro também o
mostra, &quot;até agora&quot; enquanto a busca continua.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - Manual</translation>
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
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Sair do programa</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estatísticas…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Tamanho normal</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>&amp;Formas nas bolinhas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Manual…</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>&amp;Histórico de versões…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre…</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>&amp;Reiniciar tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>Número do &amp;tabuleiro…</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Tabuleiro de &amp;hoje</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Sair sem salvar</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Tocar sons</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>Confirmar fim de jogo</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>Médias com decimais</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>Mostrar estouros</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>Modo visitante</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>Estilo de jogo:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megadeslocamento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>Vale a partir da próxima partida</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>Deseja mesmo começar um novo jogo?</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>Deseja mesmo redefinir suas estatísticas?</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>Deseja mesmo sair? O jogo fica salvo para a próxima vez.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>é um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

O arquivo antigo foi mantido como %1.</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

Não é possível movê-lo para %1: %2. Ele fica como está, e este jogo não será salvo.</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>Nenhum arquivo de jogo salvo foi encontrado na pasta local. Um novo arquivo será criado com as configurações padrão.</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>A versão do arquivo do seu jogo salvo é incompatível com o programa. Todos os dados do seu jogo salvo serão redefinidos.</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>Não é possível ler o arquivo de jogo salvo %1: %2. Um novo jogo começa com as configurações padrão.</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>Não é possível criar o arquivo de jogo salvo %1: %2.</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>O jogo não foi salvo. O arquivo %1 não pôde ser usado na inicialização e não pode ser movido para %2: %3. Ele fica como estava.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>Não é possível salvar o jogo em %1: %2.

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>O jogo salvo anterior não foi alterado.</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>Não há nenhum arquivo de jogo salvo anterior no lugar dele.</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>O Fizzlebead já está em execução com o arquivo de jogo salvo %1.

Apenas uma cópia por vez pode manter o jogo salvo, então esta será fechada e deixará o arquivo como está.</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>outra coisa tomou o lugar do arquivo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>não é possível bloquear a pasta %1 (%2) nem um arquivo de bloqueio nela (%3)</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>Não é possível salvar o jogo em %1: a pasta %2 não existe mais.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>Não é possível salvar o jogo em %1: algo que não é um jogo salvo do Fizzlebead tomou o seu lugar e não pode ser movido para %2: %3. Fica como está.</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>Algo que não é um jogo salvo do Fizzlebead tinha tomado o lugar de %1. Foi mantido como %2, e o jogo é salvo em um novo arquivo.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>O Fizzlebead não consegue garantir que nenhuma outra cópia use o arquivo de jogo salvo %1: %2.

O jogo continua. Se outra cópia usar o mesmo arquivo, a que fechar por último mantém seu jogo e o da outra se perde.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>O Fizzlebead não pode manter o jogo salvo na sua pasta de dados: %1.

Desta vez o arquivo de jogo salvo é o que está em %2.</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>Não é possível levar o arquivo de jogo salvo %1 para a pasta de dados %2: %3.

O arquivo fica onde está, sem alterações, e um novo jogo começa na pasta de dados.</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>a pasta não existe mais</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>outra coisa continua tomando o lugar do arquivo</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>está danificado e não pode ser posto de lado: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>é um arquivo de outro programa</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>uma versão mais nova do jogo o gravou</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>outra pasta tomou o lugar daquela em que o jogo começou</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>é um link simbólico, não um arquivo</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>nem XDG_DATA_HOME nem HOME indicam uma pasta</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>não é possível entrar na pasta %1: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>é mais longo que um jogo salvo</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>Não é possível salvar o jogo em %1: a pasta %2 não é mais aquela em que o jogo começou. Ela foi movida ou substituída enquanto o jogo estava aberto, e o que está lá agora fica como está.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>Não é possível guardar os dados adicionais do jogo em %1: %2. O que está lá fica como está; o jogo salvo não é afetado.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megadeslocamento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>Pontuação:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megadeslocamento</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megadeslocamento</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Histórico de versões do Fizzlebead</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   Significado dos símbolos:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - Adicionado</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - Removido</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - Alterado</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - Corrigido</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] Dica no menu Jogo (Ctrl+H) destaca o bloco que leva à melhor
     pontuação final que ela consegue encontrar.</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] O Fizzlebead fala alemão, francês, espanhol, italiano, português
     do Brasil, holandês, polonês, russo, japonês e chinês
     simplificado, no idioma do sistema.</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] Com um leitor de tela como o Orca, cada casa, cada jogada e o
     fim de um jogo são anunciados em uma única frase curta.</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] A janela principal mantém seu lugar em qualquer gerenciador de
     janelas: reinício após reinício e zoom após zoom, ela volta
     para onde foi deixada, com a barra de título na tela.</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] As janelas Opções, Estatísticas e “Fim de jogo!” ficam acima da
     janela principal a que pertencem, e nenhum botão da barra de
     título pode encerrar o jogo sem salvá-lo.</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] O zoom só oferece e restaura tamanhos que cabem na tela.</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] O xis da bolinha amarela é tão grosso quanto as outras formas, e
     o balão de pontos fica nítido em qualquer zoom, com os
     algarismos longe do círculo.</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] Muitos pequenos ajustes no jogo, no que um leitor de tela fala e
     na segurança do jogo salvo.</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] O menu Exibir: Ampliar, Reduzir e Tamanho normal desenham cada
     janela duas, três ou quatro vezes maior, com imagens nítidas.</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] Formas nas bolinhas: em cada bolinha, um símbolo com a forma
     própria da sua cor, para distinguir as cores sem vê-las.</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] Jogar com o teclado: as setas, Home e End movem um cursor pelo
     tabuleiro; Espaço ou Enter age sobre a bolinha dele como um
     clique do mouse.</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] Um leitor de tela lê o tabuleiro casa por casa, o bloco
     destacado, seus pontos, a pontuação e a próxima coluna.</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] O botão Desfazer tem um nome que um leitor de tela pode falar.</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] As estatísticas são salvas assim que são redefinidas, então
     continuam zeradas mesmo que o programa não termine normalmente.</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] A janela Sobre cita os desenvolvedores do Fizzlebead e indica o
     rastreador de problemas do projeto para sugestões e relatos de
     erros.</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] Fechar a janela Opções com Esc enquanto a lista de estilos de
     jogo está em foco mantém as alterações, como OK.</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] Modo visitante: visitantes podem jogar sem alterar as
     estatísticas dos estilos de jogo.</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] Megadeslocamento, o estilo de jogo que une Deslocamento e
     Contínuo.</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] O som tocado quando um bloco é destacado; agora os sons marcam
     os estouros, o desfazer e o começo e o fim de uma partida.</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] Estilo de jogo Contínuo, com uma barra abaixo do tabuleiro que
     mostra a próxima coluna.</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] Estilo de jogo Deslocamento.</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] Bônus de limpeza por deixar menos de 5 bolinhas no tabuleiro.</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] Botão Desfazer ao lado da pontuação.</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] Opção Médias com decimais para as janelas Estatísticas e de fim
     de jogo.</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] Novo jogo pergunta antes de encerrar uma partida em andamento
     (opção Confirmar fim de jogo).</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] A janela principal volta a aparecer no lugar onde foi deixada.</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] Primeira versão: o estilo de jogo Padrão, sons, estatísticas, um
     manual e a janela Sobre, com a partida em andamento e as
     estatísticas guardadas no arquivo de jogo salvo Fizzlebe.svg.</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - Histórico de versões</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
