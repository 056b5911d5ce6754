<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Art</name>
    <message>
        <source>(if you haven&apos;t already, try a higher difficulty level)</source>
        <extracomment>Drawn under &quot;You have completed Brindle 2&quot; on the last banner; suggests playing again at a harder difficulty.</extracomment>
        <translation>(se ainda não tentou, experimente uma dificuldade maior)</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <extracomment>Drawn in capitals on the banner shown when the time for a board runs out.</extracomment>
        <translation>QUE PENA!</translation>
    </message>
    <message>
        <source>CLICK HERE TO START!</source>
        <extracomment>Drawn in capitals on the main window&apos;s green start button.</extracomment>
        <translation>CLIQUE AQUI PARA COMEÇAR!</translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <extracomment>Drawn on the level banner, under the level; clicking it starts the board.</extracomment>
        <translation>Clique aqui para começar!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Drawn in capitals on the banner shown when the last life is lost.</extracomment>
        <translation>FIM DE JOGO</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <extracomment>Drawn in capitals as the heading of the leader board on the main window.</extracomment>
        <translation>RECORDES</translation>
    </message>
    <message>
        <source>HIGH-SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s box with the leader board&apos;s best score.</extracomment>
        <translation>RECORDE:</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Drawn in capitals on the level banner, just left of the level and stage number (for example 2.3).</extracomment>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>LIVES:</source>
        <extracomment>Drawn in capitals over the board&apos;s box that shows how many lives are left.</extracomment>
        <translation>VIDAS:</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals on the level banner&apos;s small red button that ends the game.</extracomment>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s score box.</extracomment>
        <translation>PONTOS:</translation>
    </message>
    <message>
        <source>THE MEMORY GAME</source>
        <extracomment>Drawn in capitals on a ribbon under the game&apos;s name, on the main window and in the About picture.</extracomment>
        <translation>O JOGO DA MEMÓRIA</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <extracomment>Drawn in the About picture, under the game&apos;s name.</extracomment>
        <translation>Obrigado por jogar!</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.</extracomment>
        <translation>MUITO BEM!</translation>
    </message>
    <message>
        <source>You have completed Brindle 2</source>
        <extracomment>Drawn in big letters on the banner shown when the last of the twenty boards is cleared.</extracomment>
        <translation>Você completou Brindle 2</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About Brindle</source>
        <translation>Sobre o Brindle</translation>
    </message>
    <message>
        <source>Brindle 2, the memory game. Thanks for playing!</source>
        <comment>what the picture says</comment>
        <translation>Brindle 2, o jogo da memória. Obrigado por jogar!</translation>
    </message>
    <message>
        <source>Brindle Version %1</source>
        <translation>Brindle, versão %1</translation>
    </message>
    <message>
        <source>A picture-memory game for your desktop.</source>
        <translation>Um jogo da memória com figuras para o seu computador.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E-mail the author: %1</source>
        <translation>Escreva para o autor: %1</translation>
    </message>
    <message>
        <source>The author&apos;s web page: %1</source>
        <translation>Página do autor: %1</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Board cleared. Bonus %1, score %2.</source>
        <translation>Tabuleiro completo! Bônus: %1. Pontos: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up. %n lives left.</source>
        <translation>
            <numerusform>O tempo acabou! Resta %n vida.</numerusform>
            <numerusform>O tempo acabou! Restam %n vidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>the words of the banner of a cleared board</comment>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <comment>the words of the banner when the time is up</comment>
        <translation>QUE PENA!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <comment>the words of the banner when the last life is lost</comment>
        <translation>FIM DE JOGO</translation>
    </message>
    <message>
        <source>Well done! You have completed Brindle 2 (if you haven&apos;t already, try a higher difficulty level)</source>
        <comment>the words of the banner after the last board</comment>
        <translation>Muito bem! Você terminou o Brindle 2 (se ainda não fez isso, experimente uma dificuldade mais alta)</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Fim de jogo. Total de pontos: %1.</translation>
    </message>
    <message>
        <source>You have completed the game. Final score %1.</source>
        <translation>Você terminou o jogo! Total de pontos: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>no time limit</source>
        <translation>sem limite de tempo</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>the box of the score</comment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Lives</source>
        <comment>the box of the lives left</comment>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>High score</source>
        <comment>the box of the best score</comment>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Board %1.%2</source>
        <comment>the level and the board of the level, as 2.3</comment>
        <translation>Tabuleiro %1.%2</translation>
    </message>
    <message>
        <source>No match</source>
        <comment>the two cards turned are not a pair</comment>
        <translation>Não é um par</translation>
    </message>
    <message>
        <source>Pair of %1. Score %2</source>
        <comment>%1: what the pair&apos;s pictures show, as &quot;rockets&quot;</comment>
        <translation>Par de %1. Pontos: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>the time left on the clock</comment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>falta %n segundo</numerusform>
            <numerusform>faltam %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n lives, %2</source>
        <comment>%2: the time left, as &quot;35 seconds left&quot; or &quot;no time limit&quot;</comment>
        <translation>
            <numerusform>Pontos: %1, %n vida, %2</numerusform>
            <numerusform>Pontos: %1, %n vidas, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left</source>
        <comment>the clock, as a screen reader names it</comment>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>The cards face up: the arrows go from card to card, Space turns them all down.</source>
        <translation>As cartas estão viradas para cima: as setas vão de carta em carta, e o Espaço vira todas para baixo.</translation>
    </message>
    <message>
        <source>Timer Error !!</source>
        <comment>the board&apos;s clock cannot be started</comment>
        <translation>Erro no relógio!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the settings store cannot be written.</source>
        <translation>Não foi possível salvar seus pontos: não dá para gravar as configurações.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <comment>%1: the card&apos;s place</comment>
        <translation>Carta %1, virada para baixo</translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <comment>%1: the card&apos;s place; %2: what its picture shows, as &quot;rocket&quot;</comment>
        <translation>Carta %1, %2</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>blank</source>
        <comment>a card whose picture is missing</comment>
        <translation>em branco</translation>
    </message>
    <message>
        <source>blanks</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cartas em branco</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balão</translation>
    </message>
    <message>
        <source>balloons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>balões</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>baleia</translation>
    </message>
    <message>
        <source>whales</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>baleias</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girassol</translation>
    </message>
    <message>
        <source>sunflowers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>girassóis</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>foguete</translation>
    </message>
    <message>
        <source>rockets</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>foguetes</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cacto</translation>
    </message>
    <message>
        <source>cactuses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cactos</translation>
    </message>
    <message>
        <source>doughnut</source>
        <translation>rosquinha</translation>
    </message>
    <message>
        <source>doughnuts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>rosquinhas</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>elefante</translation>
    </message>
    <message>
        <source>elephants</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>elefantes</translation>
    </message>
    <message>
        <source>house</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>houses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>casas</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>guitarra</translation>
    </message>
    <message>
        <source>guitars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>guitarras</translation>
    </message>
    <message>
        <source>football</source>
        <translation>bola de futebol</translation>
    </message>
    <message>
        <source>footballs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>bolas de futebol</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arco-íris</translation>
    </message>
    <message>
        <source>rainbows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>arco-íris</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>borboleta</translation>
    </message>
    <message>
        <source>butterflies</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>borboletas</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>sorvete</translation>
    </message>
    <message>
        <source>ice creams</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>sorvetes</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tartaruga</translation>
    </message>
    <message>
        <source>turtles</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tartarugas</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotiva a vapor</translation>
    </message>
    <message>
        <source>steam engines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>locomotivas a vapor</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>cogumelo</translation>
    </message>
    <message>
        <source>mushrooms</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cogumelos</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pinguim</translation>
    </message>
    <message>
        <source>penguins</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pinguins</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrela</translation>
    </message>
    <message>
        <source>stars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>estrelas</translation>
    </message>
    <message>
        <source>red apple</source>
        <translation>maçã vermelha</translation>
    </message>
    <message>
        <source>red apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>maçãs vermelhas</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>tomatoes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tomates</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerejas</translation>
    </message>
    <message>
        <source>cherries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cerejas</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>bananas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>bananas</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>limão</translation>
    </message>
    <message>
        <source>lemons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>limões</translation>
    </message>
    <message>
        <source>ear of corn</source>
        <translation>espiga de milho</translation>
    </message>
    <message>
        <source>ears of corn</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>espigas de milho</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>maçã verde</translation>
    </message>
    <message>
        <source>green apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>maçãs verdes</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>pears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>peras</translation>
    </message>
    <message>
        <source>kiwi fruit</source>
        <translation>kiwi</translation>
    </message>
    <message>
        <source>kiwi fruits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>kiwis</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>oranges</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>laranjas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>cenoura</translation>
    </message>
    <message>
        <source>carrots</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cenouras</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>pêssego</translation>
    </message>
    <message>
        <source>peaches</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pêssegos</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>grapes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>uvas</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>berinjela</translation>
    </message>
    <message>
        <source>aubergines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>berinjelas</translation>
    </message>
    <message>
        <source>blueberries</source>
        <translation>mirtilos</translation>
    </message>
    <message>
        <source>blueberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mirtilos</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>morango</translation>
    </message>
    <message>
        <source>strawberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>morangos</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>melancia</translation>
    </message>
    <message>
        <source>watermelons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>melancias</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>brócolis</translation>
    </message>
    <message>
        <source>broccoli</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>brócolis</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>cachorro</translation>
    </message>
    <message>
        <source>dogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cachorros</translation>
    </message>
    <message>
        <source>wolf</source>
        <translation>lobo</translation>
    </message>
    <message>
        <source>wolves</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>lobos</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>raposa</translation>
    </message>
    <message>
        <source>foxes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>raposas</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>cats</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>gatos</translation>
    </message>
    <message>
        <source>tiger</source>
        <translation>tigre</translation>
    </message>
    <message>
        <source>tigers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tigres</translation>
    </message>
    <message>
        <source>lion</source>
        <translation>leão</translation>
    </message>
    <message>
        <source>lions</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>leões</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>ratinho</translation>
    </message>
    <message>
        <source>mice</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ratinhos</translation>
    </message>
    <message>
        <source>hamster</source>
        <translation>hamster</translation>
    </message>
    <message>
        <source>hamsters</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>hamsters</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>coelho</translation>
    </message>
    <message>
        <source>rabbits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>coelhos</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>urso</translation>
    </message>
    <message>
        <source>bears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ursos</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>coala</translation>
    </message>
    <message>
        <source>koalas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>coalas</translation>
    </message>
    <message>
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message>
        <source>pandas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pandas</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>vaca</translation>
    </message>
    <message>
        <source>cows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>vacas</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>porco</translation>
    </message>
    <message>
        <source>pigs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>porcos</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>sapo</translation>
    </message>
    <message>
        <source>frogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>sapos</translation>
    </message>
    <message>
        <source>monkey</source>
        <translation>macaco</translation>
    </message>
    <message>
        <source>monkeys</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>macacos</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>unicórnio</translation>
    </message>
    <message>
        <source>unicorns</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>unicórnios</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>horses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cavalos</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>carinha sorridente</translation>
    </message>
    <message>
        <source>grinning faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas sorridentes</translation>
    </message>
    <message>
        <source>beaming face with smiling eyes</source>
        <translation>carinha radiante com olhos sorridentes</translation>
    </message>
    <message>
        <source>beaming faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas radiantes com olhos sorridentes</translation>
    </message>
    <message>
        <source>grinning face with sweat</source>
        <translation>carinha sorridente suando</translation>
    </message>
    <message>
        <source>grinning faces with sweat</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas sorridentes suando</translation>
    </message>
    <message>
        <source>slightly smiling face</source>
        <translation>carinha com um sorrisinho</translation>
    </message>
    <message>
        <source>slightly smiling faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas com um sorrisinho</translation>
    </message>
    <message>
        <source>smiling face with smiling eyes</source>
        <translation>carinha feliz com olhos sorridentes</translation>
    </message>
    <message>
        <source>smiling faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas felizes com olhos sorridentes</translation>
    </message>
    <message>
        <source>smiling face with halo</source>
        <translation>carinha sorridente com auréola</translation>
    </message>
    <message>
        <source>smiling faces with halos</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas sorridentes com auréola</translation>
    </message>
    <message>
        <source>winking face</source>
        <translation>carinha piscando</translation>
    </message>
    <message>
        <source>winking faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas piscando</translation>
    </message>
    <message>
        <source>winking face with tongue</source>
        <translation>carinha piscando com a língua de fora</translation>
    </message>
    <message>
        <source>winking faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas piscando com a língua de fora</translation>
    </message>
    <message>
        <source>face with tongue</source>
        <translation>carinha mostrando a língua</translation>
    </message>
    <message>
        <source>faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas mostrando a língua</translation>
    </message>
    <message>
        <source>face savouring food</source>
        <translation>carinha lambendo os lábios</translation>
    </message>
    <message>
        <source>faces savouring food</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas lambendo os lábios</translation>
    </message>
    <message>
        <source>zany face</source>
        <translation>carinha maluca</translation>
    </message>
    <message>
        <source>zany faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas malucas</translation>
    </message>
    <message>
        <source>face blowing a kiss</source>
        <translation>carinha mandando um beijo</translation>
    </message>
    <message>
        <source>faces blowing a kiss</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas mandando um beijo</translation>
    </message>
    <message>
        <source>smiling face with heart eyes</source>
        <translation>carinha sorridente com olhos de coração</translation>
    </message>
    <message>
        <source>smiling faces with heart eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas sorridentes com olhos de coração</translation>
    </message>
    <message>
        <source>smiling face with hearts</source>
        <translation>carinha sorridente com corações</translation>
    </message>
    <message>
        <source>smiling faces with hearts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas sorridentes com corações</translation>
    </message>
    <message>
        <source>star-struck face</source>
        <translation>carinha com estrelas nos olhos</translation>
    </message>
    <message>
        <source>star-struck faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas com estrelas nos olhos</translation>
    </message>
    <message>
        <source>smiling face with sunglasses</source>
        <translation>carinha sorridente de óculos escuros</translation>
    </message>
    <message>
        <source>smiling faces with sunglasses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas sorridentes de óculos escuros</translation>
    </message>
    <message>
        <source>nerd face</source>
        <translation>carinha de nerd</translation>
    </message>
    <message>
        <source>nerd faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas de nerd</translation>
    </message>
    <message>
        <source>face with tears of joy</source>
        <translation>carinha chorando de rir</translation>
    </message>
    <message>
        <source>faces with tears of joy</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carinhas chorando de rir</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after a list of paths cut short</comment>
        <translation>
            <numerusform>… e mais %n.</numerusform>
            <numerusform>… e mais %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>This folder is the destination folder itself</source>
        <comment>why a folder was not copied</comment>
        <translation>Esta pasta é a própria pasta de destino</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is a link to &quot;%2&quot;: nothing is copied through it into another place.</source>
        <translation>A pasta “%1” é um link para “%2”: nada é copiado através dela para outro lugar.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be filled from &quot;%2&quot;: it lies inside it.</source>
        <translation>Não é possível preencher a pasta “%1” a partir de “%2”: ela fica dentro da outra.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be copied into &quot;%2&quot;: it lies inside it.</source>
        <translation>Não é possível copiar a pasta “%1” para “%2”: ela fica dentro da outra.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>The shortcut has no name.</source>
        <translation>O atalho não tem nome.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is not an absolute path of a file.</source>
        <translation>O programa “%1” não é um caminho absoluto de arquivo.</translation>
    </message>
    <message>
        <source>The uninstaller &quot;%1&quot; is not an absolute path.</source>
        <translation>O desinstalador “%1” não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>A name or path of the shortcut is not valid UTF-8 text or holds control characters.</source>
        <translation>Um nome ou caminho do atalho não é texto UTF-8 válido ou tem caracteres de controle.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <comment>why a file was not read</comment>
        <translation>
            <numerusform>é maior que %n byte</numerusform>
            <numerusform>é maior que %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <comment>why a file was not read</comment>
        <translation>é um link, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>why a file was not read</comment>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Meu computador</translation>
    </message>
    <message>
        <source>%1 collapsed</source>
        <comment>a branch of the tree closed</comment>
        <translation>%1, recolhido</translation>
    </message>
    <message>
        <source>%1 expanded, no drives</source>
        <translation>%1, expandido, sem unidades</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n drives</source>
        <translation>
            <numerusform>%1, expandido, %n unidade</numerusform>
            <numerusform>%1, expandido, %n unidades</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 expanded, no folders</source>
        <translation>%1, expandido, sem pastas</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n folders</source>
        <translation>
            <numerusform>%1, expandido, %n pasta</numerusform>
            <numerusform>%1, expandido, %n pastas</numerusform>
        </translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>what a screen reader calls the tree</comment>
        <translation>Pastas</translation>
    </message>
</context>
<context>
    <name>GameData</name>
    <message>
        <source>These card pictures are missing or cannot be shown, so their cards show blank faces; the pairs can still be found by their places:%1

Installing the game again brings them back.</source>
        <comment>%1: the pictures&apos; files, each on a line of its own</comment>
        <translation>Estas figuras de cartas estão faltando ou não podem ser mostradas, então as cartas delas ficam em branco; os pares ainda podem ser achados pelo lugar:%1

Instalando o jogo de novo, elas voltam.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds were not found. It looked for the folders &quot;images&quot; and &quot;Sounds&quot; in:
%1

The cards will show blank faces and the game will be silent.</source>
        <comment>%1: the folders, each on a line of its own; &quot;images&quot; and &quot;Sounds&quot; are the folders&apos; names, never translated</comment>
        <translation>As figuras e os sons do jogo não foram encontrados. O jogo procurou as pastas “images” e “Sounds” em:
%1

As cartas vão ficar em branco e o jogo vai ficar sem som.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after the files that failed</comment>
        <translation>
            <numerusform>… e mais %n.</numerusform>
            <numerusform>… e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Não é possível criar a pasta “%1”: %2.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Não é possível criar a pasta do menu “%1”: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s files cannot be read from the folder &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler os arquivos do jogo na pasta “%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds none of the game&apos;s files.</source>
        <translation>A pasta “%1” não tem nenhum arquivo do jogo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Não é possível ler o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: %2.</source>
        <translation>Não é possível usar a pasta “%1”: %2.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder &quot;%1&quot;.</source>
        <translation>Não é possível gravar nada na pasta “%1”.</translation>
    </message>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 MB are needed and %3 MB are free.</source>
        <translation>Não há espaço livre suficiente em “%1”: são necessários %2 MB e há %3 MB livres.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; of an earlier installation cannot be read: %2.</source>
        <translation>Não é possível ler a lista de arquivos instalados “%1” de uma instalação anterior: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds files of the game&apos;s names that it did not install: they were kept, and nothing was installed.</source>
        <translation>A pasta “%1” tem arquivos com os nomes dos arquivos do jogo que o instalador não colocou lá: eles foram mantidos, e nada foi instalado.</translation>
    </message>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.</source>
        <translation>Não foi possível gravar as configurações em “%1”.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be copied: %2.</source>
        <translation>Não foi possível copiar o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <source>The menu entry &quot;%1&quot; cannot be written: %2.</source>
        <translation>Não é possível gravar o atalho no menu “%1”: %2.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be written: %2.</source>
        <translation>Não é possível gravar a lista de arquivos instalados “%1”: %2.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; could not be installed.

%1</source>
        <translation>Não foi possível instalar o “Brindle 2”.

%1</translation>
    </message>
    <message>
        <source>Nothing selected !</source>
        <translation>Você não escolheu nada!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit set-up ?</source>
        <translation>Tem certeza de que quer sair do instalador?</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>the title of the question whether to leave</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Install to %1?</source>
        <translation>Instalar em %1?</translation>
    </message>
    <message>
        <source>Install to</source>
        <comment>the title of the question whether to install there</comment>
        <translation>Instalar em</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds files of the game&apos;s names that it did not install:%2

Do you want to replace them with the game&apos;s?</source>
        <translation>A pasta “%1” já tem arquivos com os nomes dos arquivos do jogo que o instalador não colocou lá:%2

Você quer trocá-los pelos do jogo?</translation>
    </message>
    <message>
        <source>Please select a Drive/folder (above) where you want &apos;Brindle 2&apos; to be installed.
When you are happy with your selection press &apos;Install&apos;.</source>
        <translation>Escolha acima a unidade ou pasta onde você quer instalar o “Brindle 2”.
Quando estiver tudo certo, clique em “INSTALAR”.</translation>
    </message>
    <message>
        <source>Thank you for installing &apos;Brindle&apos;.

Goto Start menu -&gt; Brindle 2 -&gt; Brindle2 to start playing !</source>
        <translation>Obrigado por instalar o “Brindle”.

Vá ao menu Iniciar -&gt; Brindle 2 -&gt; Brindle2 para começar a jogar!</translation>
    </message>
    <message>
        <source>Brindle 2 (by the Brindle authors) - Installer</source>
        <translation>Brindle 2 (dos autores do Brindle) - Instalador</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <comment>button</comment>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <comment>button</comment>
        <translation>Criar pasta</translation>
    </message>
</context>
<context>
    <name>LevelBanner</name>
    <message>
        <source>Level %1.%2: click or press Space to start, Q to quit</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>Nível %1.%2: clique ou aperte Espaço para começar, Q para sair</translation>
    </message>
    <message numerus="yes">
        <source>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>
            <numerusform>Nível %1.%2. Pontos: %3, %n vida. Espaço para começar, Q para sair.</numerusform>
            <numerusform>Nível %1.%2. Pontos: %3, %n vidas. Espaço para começar, Q para sair.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <translation>Clique aqui para começar!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle - The memory game</source>
        <translation>Brindle - O jogo da memória</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Começar partida</translation>
    </message>
    <message>
        <source>Brindle</source>
        <comment>the game&apos;s name, as the caption of its messages</comment>
        <translation>Brindle</translation>
    </message>
    <message>
        <source>Press Space to start a game. On a board, the arrow keys move between the cards and Space turns one over. M turns the sound off or on; F10 opens the menu, where Options, Take your time stops the clock.</source>
        <comment>Options and Take your time: the menu&apos;s words</comment>
        <translation>Aperte Espaço para começar uma partida. No tabuleiro, as setas andam entre as cartas e o Espaço vira uma delas. M desliga ou liga o som; F10 abre o menu: em Opções, “Sem pressa” para o relógio.</translation>
    </message>
    <message>
        <source>Do you want to quit ?</source>
        <translation>Você quer sair?</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>the caption of the question whether to quit</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>no name</source>
        <comment>a place of the leader board no one holds</comment>
        <translation>sem nome</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <comment>a place of the leader board: its number, the name and the score</comment>
        <translation>%1º lugar: %2, %3</translation>
    </message>
    <message>
        <source>Place %1 score</source>
        <translation>Pontos do %1º lugar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>difficulty</comment>
        <translation>Muito fácil</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>difficulty</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>difficulty</comment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>difficulty</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Hardest</source>
        <comment>difficulty</comment>
        <translation>Muito difícil</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>turns every sound on or off; ticked while on</comment>
        <translation>Som</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>boards without a clock that runs out</comment>
        <translation>Sem pressa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s own language</comment>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>How to play...</source>
        <translation>Como jogar…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre o Brindle…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;About Brindle...</source>
        <translation>&amp;Sobre o Brindle…</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your score of %1 earns a place on the leader board. Type your name.</source>
        <translation>Com %1 pontos, você entrou nos recordes. Digite seu nome.</translation>
    </message>
    <message>
        <source>Well done!

You have scored enough points to get on the leader board!

Please enter your name in the box below and click OK.</source>
        <translation>Muito bem!

Você fez pontos suficientes para entrar nos recordes!

Digite seu nome na caixa abaixo e clique em OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewFolder</name>
    <message>
        <source>Name of the new directory</source>
        <translation>Nome da nova pasta</translation>
    </message>
    <message>
        <source>Dialog</source>
        <comment>the title of the window that asks for the new directory&apos;s name</comment>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter a name for the directory you would like to create:</source>
        <translation>Digite o nome da pasta que você quer criar:</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choice holds until the game ends, but it could not be saved: the settings store cannot be written.</source>
        <translation>Sua escolha vale até você fechar o jogo, mas não foi possível salvá-la: não dá para gravar as configurações.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Som desligado</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>this user&apos;s share of the disk is used up</source>
        <translation>o espaço em disco reservado a este usuário acabou</translation>
    </message>
    <message>
        <source>access is not allowed</source>
        <translation>o acesso não é permitido</translation>
    </message>
    <message>
        <source>the operation is not allowed</source>
        <translation>esta operação não é permitida</translation>
    </message>
    <message>
        <source>the disk can be read but not written</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>o arquivo ou a pasta não existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>something of that name is already there</source>
        <translation>já existe algo com esse nome</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>a pasta não está vazia</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>o caminho tem links demais</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>a leitura ou a gravação no disco falhou</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>está em uso</translation>
    </message>
    <message>
        <source>it is a program that is running</source>
        <translation>é um programa em execução</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>este programa tem arquivos abertos demais</translation>
    </message>
    <message>
        <source>the computer has too many files open</source>
        <translation>o computador tem arquivos abertos demais</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>the two places are on different disks</source>
        <translation>os dois locais estão em discos diferentes</translation>
    </message>
    <message>
        <source>the request is not valid</source>
        <translation>o pedido não é válido</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>line %1: not a manifest of this installer</source>
        <translation>linha %1: não é uma lista deste instalador</translation>
    </message>
    <message>
        <source>line %1: an entry without a path</source>
        <translation>linha %1: uma entrada sem caminho</translation>
    </message>
    <message>
        <source>line %1: a damaged path</source>
        <translation>linha %1: um caminho danificado</translation>
    </message>
    <message>
        <source>line %1: a menu folder that is not absolute</source>
        <translation>linha %1: uma pasta do menu que não é absoluta</translation>
    </message>
    <message>
        <source>line %1: an unknown entry &quot;%2&quot;</source>
        <translation>linha %1: uma entrada desconhecida, “%2”</translation>
    </message>
    <message>
        <source>line %1: a path that leaves the installation folder</source>
        <translation>linha %1: um caminho que sai da pasta de instalação</translation>
    </message>
    <message>
        <source>Uninstall Brindle 2</source>
        <comment>the title of every message</comment>
        <translation>Desinstalar o Brindle 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a path that could not be removed, and the system&apos;s reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No installation of &apos;Brindle 2&apos; was found: its list of installed files, %1, is neither beside this program nor in the folder the settings name.</source>
        <translation>Nenhuma instalação do “Brindle 2” foi encontrada: a lista de arquivos instalados, %1, não está ao lado deste programa nem na pasta indicada nas configurações.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be read (%2), so nothing was removed.</source>
        <translation>Não é possível ler a lista de arquivos instalados “%1” (%2), então nada foi removido.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be used (%2), so nothing was removed.</source>
        <translation>Não é possível usar a lista de arquivos instalados “%1” (%2), então nada foi removido.</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;Brindle 2&apos; from &quot;%1&quot;?</source>
        <translation>Você quer desinstalar o “Brindle 2” de “%1”?</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; is running from &quot;%1&quot;: quit the game first, or it goes on without its files.</source>
        <translation>O “Brindle 2” está aberto a partir de “%1”: feche o jogo primeiro, ou ele vai continuar sem os arquivos.</translation>
    </message>
    <message>
        <source>Do you want to keep the leader board?

Its scores and names come back when &apos;Brindle 2&apos; is installed again.</source>
        <translation>Você quer manter os recordes?

Os pontos e nomes voltam quando o “Brindle 2” for instalado de novo.</translation>
    </message>
    <message>
        <source>The menu entry and the settings now belong to the installation in &quot;%1&quot; and were kept.</source>
        <translation>O atalho no menu e as configurações agora pertencem à instalação em “%1” e foram mantidos.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not a folder of its own, and was left alone.</source>
        <translation>A pasta do menu “%1” indicada na lista de arquivos instalados não é uma pasta própria, então ficou como estava.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not the game&apos;s own, &quot;%2&quot;, and was left alone.</source>
        <translation>A pasta do menu “%1” indicada na lista de arquivos instalados não é a do jogo, “%2”, então ficou como estava.</translation>
    </message>
    <message>
        <source>The setting %1 in &quot;%2&quot; could not be removed.</source>
        <translation>Não foi possível remover a configuração %1 em “%2”.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed.</source>
        <translation>O “Brindle 2” foi desinstalado.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed, except for what follows:
%1</source>
        <translation>O “Brindle 2” foi desinstalado, exceto o seguinte:
%1</translation>
    </message>
    <message>
        <source>These folders hold files that were not installed, and were kept:%1</source>
        <translation>Estas pastas têm arquivos que não foram instalados, então foram mantidas:%1</translation>
    </message>
    <message>
        <source>These were changed after the installation, and were kept:%1</source>
        <translation>Estes itens foram alterados depois da instalação, então foram mantidos:%1</translation>
    </message>
</context>
</TS>
