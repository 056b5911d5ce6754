<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Art</name>
    <message>
        <source>(if you haven&apos;t already, try a higher difficulty level)</source>
        <extracomment>Drawn under &quot;You have completed Brindle 2&quot; on the last banner; suggests playing again at a harder difficulty.</extracomment>
        <translation>(se non l’hai già fatto, prova una difficoltà più alta)</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <extracomment>Drawn in capitals on the banner shown when the time for a board runs out.</extracomment>
        <translation>PECCATO!</translation>
    </message>
    <message>
        <source>CLICK HERE TO START!</source>
        <extracomment>Drawn in capitals on the main window&apos;s green start button.</extracomment>
        <translation>CLICCA QUI PER INIZIARE!</translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <extracomment>Drawn on the level banner, under the level; clicking it starts the board.</extracomment>
        <translation>Clicca qui per iniziare!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Drawn in capitals on the banner shown when the last life is lost.</extracomment>
        <translation>PARTITA FINITA</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <extracomment>Drawn in capitals as the heading of the leader board on the main window.</extracomment>
        <translation>CLASSIFICA</translation>
    </message>
    <message>
        <source>HIGH-SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s box with the leader board&apos;s best score.</extracomment>
        <translation>RECORD:</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Drawn in capitals on the level banner, just left of the level and stage number (for example 2.3).</extracomment>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>LIVES:</source>
        <extracomment>Drawn in capitals over the board&apos;s box that shows how many lives are left.</extracomment>
        <translation>VITE:</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals on the level banner&apos;s small red button that ends the game.</extracomment>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s score box.</extracomment>
        <translation>PUNTI:</translation>
    </message>
    <message>
        <source>THE MEMORY GAME</source>
        <extracomment>Drawn in capitals on a ribbon under the game&apos;s name, on the main window and in the About picture.</extracomment>
        <translation>IL GIOCO DI MEMORIA</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <extracomment>Drawn in the About picture, under the game&apos;s name.</extracomment>
        <translation>Grazie per aver giocato!</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.</extracomment>
        <translation>BEN FATTO!</translation>
    </message>
    <message>
        <source>You have completed Brindle 2</source>
        <extracomment>Drawn in big letters on the banner shown when the last of the twenty boards is cleared.</extracomment>
        <translation>Hai completato Brindle 2</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About Brindle</source>
        <translation>Informazioni su Brindle</translation>
    </message>
    <message>
        <source>Brindle 2, the memory game. Thanks for playing!</source>
        <comment>what the picture says</comment>
        <translation>Brindle 2, il gioco di memoria. Grazie per aver giocato!</translation>
    </message>
    <message>
        <source>Brindle Version %1</source>
        <translation>Brindle versione %1</translation>
    </message>
    <message>
        <source>A picture-memory game for your desktop.</source>
        <translation>Un gioco di memoria con le immagini per il tuo computer.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>E-mail the author: %1</source>
        <translation>Scrivi all&apos;autore: %1</translation>
    </message>
    <message>
        <source>The author&apos;s web page: %1</source>
        <translation>Sito web dell&apos;autore: %1</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Board cleared. Bonus %1, score %2.</source>
        <translation>Tabellone completato! Bonus: %1, punti: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up. %n lives left.</source>
        <translation>
            <numerusform>Tempo scaduto! Ti resta una vita.</numerusform>
            <numerusform>Tempo scaduto! Ti restano %n vite.</numerusform>
        </translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>the words of the banner of a cleared board</comment>
        <translation>Ben fatto!</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <comment>the words of the banner when the time is up</comment>
        <translation>PECCATO!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <comment>the words of the banner when the last life is lost</comment>
        <translation>PARTITA FINITA</translation>
    </message>
    <message>
        <source>Well done! You have completed Brindle 2 (if you haven&apos;t already, try a higher difficulty level)</source>
        <comment>the words of the banner after the last board</comment>
        <translation>Ben fatto! Hai completato Brindle 2 (se non l&apos;hai già fatto, prova una difficoltà più alta)</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Partita finita. Hai fatto %1 punti.</translation>
    </message>
    <message>
        <source>You have completed the game. Final score %1.</source>
        <translation>Hai completato il gioco! Hai fatto %1 punti.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>no time limit</source>
        <translation>senza limite di tempo</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>the box of the score</comment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Lives</source>
        <comment>the box of the lives left</comment>
        <translation>Vite</translation>
    </message>
    <message>
        <source>High score</source>
        <comment>the box of the best score</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Board %1.%2</source>
        <comment>the level and the board of the level, as 2.3</comment>
        <translation>Tabellone %1.%2</translation>
    </message>
    <message>
        <source>No match</source>
        <comment>the two cards turned are not a pair</comment>
        <translation>Non è una coppia</translation>
    </message>
    <message>
        <source>Pair of %1. Score %2</source>
        <comment>%1: what the pair&apos;s pictures show, as &quot;rockets&quot;</comment>
        <translation>Coppia di %1. Punti: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>the time left on the clock</comment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>ti resta %n secondo</numerusform>
            <numerusform>ti restano %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n lives, %2</source>
        <comment>%2: the time left, as &quot;35 seconds left&quot; or &quot;no time limit&quot;</comment>
        <translation>
            <numerusform>Punti: %1, %n vita, %2</numerusform>
            <numerusform>Punti: %1, %n vite, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left</source>
        <comment>the clock, as a screen reader names it</comment>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>The cards face up: the arrows go from card to card, Space turns them all down.</source>
        <translation>Le carte sono scoperte: con le frecce passi da una carta all&apos;altra, Spazio le gira tutte.</translation>
    </message>
    <message>
        <source>Timer Error !!</source>
        <comment>the board&apos;s clock cannot be started</comment>
        <translation>Errore dell&apos;orologio!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the settings store cannot be written.</source>
        <translation>Non è stato possibile salvare i tuoi punti: impossibile scrivere le impostazioni.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <comment>%1: the card&apos;s place</comment>
        <translation>Carta %1, coperta</translation>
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
        <translation>vuota</translation>
    </message>
    <message>
        <source>blanks</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carte vuote</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>palloncino</translation>
    </message>
    <message>
        <source>balloons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>palloncini</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>balena</translation>
    </message>
    <message>
        <source>whales</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>balene</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girasole</translation>
    </message>
    <message>
        <source>sunflowers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>girasoli</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>razzo</translation>
    </message>
    <message>
        <source>rockets</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>razzi</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message>
        <source>cactuses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cactus</translation>
    </message>
    <message>
        <source>doughnut</source>
        <translation>ciambella</translation>
    </message>
    <message>
        <source>doughnuts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ciambelle</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>elefante</translation>
    </message>
    <message>
        <source>elephants</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>elefanti</translation>
    </message>
    <message>
        <source>house</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>houses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>case</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>chitarra</translation>
    </message>
    <message>
        <source>guitars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>chitarre</translation>
    </message>
    <message>
        <source>football</source>
        <translation>pallone</translation>
    </message>
    <message>
        <source>footballs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>palloni</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arcobaleno</translation>
    </message>
    <message>
        <source>rainbows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>arcobaleni</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>farfalla</translation>
    </message>
    <message>
        <source>butterflies</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>farfalle</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>gelato</translation>
    </message>
    <message>
        <source>ice creams</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>gelati</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tartaruga</translation>
    </message>
    <message>
        <source>turtles</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tartarughe</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotiva a vapore</translation>
    </message>
    <message>
        <source>steam engines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>locomotive a vapore</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>fungo</translation>
    </message>
    <message>
        <source>mushrooms</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>funghi</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pinguino</translation>
    </message>
    <message>
        <source>penguins</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pinguini</translation>
    </message>
    <message>
        <source>star</source>
        <translation>stella</translation>
    </message>
    <message>
        <source>stars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>stelle</translation>
    </message>
    <message>
        <source>red apple</source>
        <translation>mela rossa</translation>
    </message>
    <message>
        <source>red apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mele rosse</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>pomodoro</translation>
    </message>
    <message>
        <source>tomatoes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pomodori</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>ciliegie</translation>
    </message>
    <message>
        <source>cherries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ciliegie</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>bananas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>banane</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>limone</translation>
    </message>
    <message>
        <source>lemons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>limoni</translation>
    </message>
    <message>
        <source>ear of corn</source>
        <translation>pannocchia</translation>
    </message>
    <message>
        <source>ears of corn</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pannocchie</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>mela verde</translation>
    </message>
    <message>
        <source>green apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mele verdi</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>pears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pere</translation>
    </message>
    <message>
        <source>kiwi fruit</source>
        <translation>kiwi</translation>
    </message>
    <message>
        <source>kiwi fruits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>kiwi</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancia</translation>
    </message>
    <message>
        <source>oranges</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>arance</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>carota</translation>
    </message>
    <message>
        <source>carrots</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carote</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>pesca</translation>
    </message>
    <message>
        <source>peaches</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pesche</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>grappolo d&apos;uva</translation>
    </message>
    <message>
        <source>grapes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>grappoli d&apos;uva</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>melanzana</translation>
    </message>
    <message>
        <source>aubergines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>melanzane</translation>
    </message>
    <message>
        <source>blueberries</source>
        <translation>mirtilli</translation>
    </message>
    <message>
        <source>blueberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mirtilli</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fragola</translation>
    </message>
    <message>
        <source>strawberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>fragole</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>anguria</translation>
    </message>
    <message>
        <source>watermelons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>angurie</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>broccoli</translation>
    </message>
    <message>
        <source>broccoli</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>broccoli</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>cane</translation>
    </message>
    <message>
        <source>dogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cani</translation>
    </message>
    <message>
        <source>wolf</source>
        <translation>lupo</translation>
    </message>
    <message>
        <source>wolves</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>lupi</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>volpe</translation>
    </message>
    <message>
        <source>foxes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>volpi</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gatto</translation>
    </message>
    <message>
        <source>cats</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>gatti</translation>
    </message>
    <message>
        <source>tiger</source>
        <translation>tigre</translation>
    </message>
    <message>
        <source>tigers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tigri</translation>
    </message>
    <message>
        <source>lion</source>
        <translation>leone</translation>
    </message>
    <message>
        <source>lions</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>leoni</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>topo</translation>
    </message>
    <message>
        <source>mice</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>topi</translation>
    </message>
    <message>
        <source>hamster</source>
        <translation>criceto</translation>
    </message>
    <message>
        <source>hamsters</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>criceti</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>coniglio</translation>
    </message>
    <message>
        <source>rabbits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>conigli</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>orso</translation>
    </message>
    <message>
        <source>bears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>orsi</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>koala</translation>
    </message>
    <message>
        <source>koalas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>koala</translation>
    </message>
    <message>
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message>
        <source>pandas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>panda</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>mucca</translation>
    </message>
    <message>
        <source>cows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mucche</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>maiale</translation>
    </message>
    <message>
        <source>pigs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>maiali</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message>
        <source>frogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>rane</translation>
    </message>
    <message>
        <source>monkey</source>
        <translation>scimmia</translation>
    </message>
    <message>
        <source>monkeys</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>scimmie</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>unicorno</translation>
    </message>
    <message>
        <source>unicorns</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>unicorni</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>cavallo</translation>
    </message>
    <message>
        <source>horses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cavalli</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>faccina con un gran sorriso</translation>
    </message>
    <message>
        <source>grinning faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine con un gran sorriso</translation>
    </message>
    <message>
        <source>beaming face with smiling eyes</source>
        <translation>faccina raggiante con gli occhi sorridenti</translation>
    </message>
    <message>
        <source>beaming faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine raggianti con gli occhi sorridenti</translation>
    </message>
    <message>
        <source>grinning face with sweat</source>
        <translation>faccina sorridente con una goccia di sudore</translation>
    </message>
    <message>
        <source>grinning faces with sweat</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine sorridenti con una goccia di sudore</translation>
    </message>
    <message>
        <source>slightly smiling face</source>
        <translation>faccina che sorride appena</translation>
    </message>
    <message>
        <source>slightly smiling faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine che sorridono appena</translation>
    </message>
    <message>
        <source>smiling face with smiling eyes</source>
        <translation>faccina sorridente con gli occhi felici</translation>
    </message>
    <message>
        <source>smiling faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine sorridenti con gli occhi felici</translation>
    </message>
    <message>
        <source>smiling face with halo</source>
        <translation>faccina sorridente con l&apos;aureola</translation>
    </message>
    <message>
        <source>smiling faces with halos</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine sorridenti con l&apos;aureola</translation>
    </message>
    <message>
        <source>winking face</source>
        <translation>faccina che fa l&apos;occhiolino</translation>
    </message>
    <message>
        <source>winking faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine che fanno l&apos;occhiolino</translation>
    </message>
    <message>
        <source>winking face with tongue</source>
        <translation>faccina che fa l&apos;occhiolino e la linguaccia</translation>
    </message>
    <message>
        <source>winking faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine che fanno l&apos;occhiolino e la linguaccia</translation>
    </message>
    <message>
        <source>face with tongue</source>
        <translation>faccina che fa la linguaccia</translation>
    </message>
    <message>
        <source>faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine che fanno la linguaccia</translation>
    </message>
    <message>
        <source>face savouring food</source>
        <translation>faccina golosa</translation>
    </message>
    <message>
        <source>faces savouring food</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine golose</translation>
    </message>
    <message>
        <source>zany face</source>
        <translation>faccina pazzerella</translation>
    </message>
    <message>
        <source>zany faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine pazzerelle</translation>
    </message>
    <message>
        <source>face blowing a kiss</source>
        <translation>faccina che manda un bacio</translation>
    </message>
    <message>
        <source>faces blowing a kiss</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine che mandano un bacio</translation>
    </message>
    <message>
        <source>smiling face with heart eyes</source>
        <translation>faccina sorridente con gli occhi a cuore</translation>
    </message>
    <message>
        <source>smiling faces with heart eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine sorridenti con gli occhi a cuore</translation>
    </message>
    <message>
        <source>smiling face with hearts</source>
        <translation>faccina sorridente con i cuoricini</translation>
    </message>
    <message>
        <source>smiling faces with hearts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine sorridenti con i cuoricini</translation>
    </message>
    <message>
        <source>star-struck face</source>
        <translation>faccina con gli occhi a stella</translation>
    </message>
    <message>
        <source>star-struck faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine con gli occhi a stella</translation>
    </message>
    <message>
        <source>smiling face with sunglasses</source>
        <translation>faccina sorridente con gli occhiali da sole</translation>
    </message>
    <message>
        <source>smiling faces with sunglasses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine sorridenti con gli occhiali da sole</translation>
    </message>
    <message>
        <source>nerd face</source>
        <translation>faccina da secchione</translation>
    </message>
    <message>
        <source>nerd faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine da secchione</translation>
    </message>
    <message>
        <source>face with tears of joy</source>
        <translation>faccina con le lacrime di gioia</translation>
    </message>
    <message>
        <source>faces with tears of joy</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>faccine con le lacrime di gioia</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Scrivi un numero intero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Scrivi un numero intero tra %1 e %2.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after a list of paths cut short</comment>
        <translation>
            <numerusform>… e un altro.</numerusform>
            <numerusform>… e altri %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>This folder is the destination folder itself</source>
        <comment>why a folder was not copied</comment>
        <translation>Questa cartella è proprio la cartella di destinazione</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is a link to &quot;%2&quot;: nothing is copied through it into another place.</source>
        <translation>La cartella “%1” è un collegamento a “%2”: attraverso di essa non si copia nulla in un altro posto.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be filled from &quot;%2&quot;: it lies inside it.</source>
        <translation>La cartella “%1” non può essere riempita da “%2”: si trova al suo interno.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be copied into &quot;%2&quot;: it lies inside it.</source>
        <translation>La cartella “%1” non può essere copiata in “%2”: si trova al suo interno.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>La cartella “%1” non può essere letta: %2</translation>
    </message>
    <message>
        <source>The shortcut has no name.</source>
        <translation>Il collegamento non ha un nome.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is not an absolute path of a file.</source>
        <translation>Il programma “%1” non è un percorso assoluto di un file.</translation>
    </message>
    <message>
        <source>The uninstaller &quot;%1&quot; is not an absolute path.</source>
        <translation>Il programma di disinstallazione “%1” non è un percorso assoluto.</translation>
    </message>
    <message>
        <source>A name or path of the shortcut is not valid UTF-8 text or holds control characters.</source>
        <translation>Un nome o un percorso del collegamento non è testo UTF-8 valido o contiene caratteri di controllo.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <comment>why a file was not read</comment>
        <translation>
            <numerusform>è più grande di %n byte</numerusform>
            <numerusform>è più grande di %n byte</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <comment>why a file was not read</comment>
        <translation>è un collegamento, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>why a file was not read</comment>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Cartella personale</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Il mio computer</translation>
    </message>
    <message>
        <source>%1 collapsed</source>
        <comment>a branch of the tree closed</comment>
        <translation>%1, ramo chiuso</translation>
    </message>
    <message>
        <source>%1 expanded, no drives</source>
        <translation>%1, ramo aperto, nessuna unità</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n drives</source>
        <translation>
            <numerusform>%1, ramo aperto, %n unità</numerusform>
            <numerusform>%1, ramo aperto, %n unità</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 expanded, no folders</source>
        <translation>%1, ramo aperto, nessuna cartella</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n folders</source>
        <translation>
            <numerusform>%1, ramo aperto, %n cartella</numerusform>
            <numerusform>%1, ramo aperto, %n cartelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>what a screen reader calls the tree</comment>
        <translation>Cartelle</translation>
    </message>
</context>
<context>
    <name>GameData</name>
    <message>
        <source>These card pictures are missing or cannot be shown, so their cards show blank faces; the pairs can still be found by their places:%1

Installing the game again brings them back.</source>
        <comment>%1: the pictures&apos; files, each on a line of its own</comment>
        <translation>Queste immagini delle carte mancano o non si possono mostrare, quindi le loro carte restano vuote; puoi comunque trovare le coppie ricordando dove sono:%1

Se installi di nuovo il gioco, tornano al loro posto.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds were not found. It looked for the folders &quot;images&quot; and &quot;Sounds&quot; in:
%1

The cards will show blank faces and the game will be silent.</source>
        <comment>%1: the folders, each on a line of its own; &quot;images&quot; and &quot;Sounds&quot; are the folders&apos; names, never translated</comment>
        <translation>Le immagini e i suoni del gioco non sono stati trovati. Il gioco ha cercato le cartelle “images” e “Sounds” in:
%1

Le carte resteranno vuote e il gioco sarà muto.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after the files that failed</comment>
        <translation>
            <numerusform>… e un altro.</numerusform>
            <numerusform>… e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>La cartella “%1” non può essere creata: %2.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>La cartella del menu “%1” non può essere creata: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s files cannot be read from the folder &quot;%1&quot;: %2.</source>
        <translation>I file del gioco non possono essere letti dalla cartella “%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds none of the game&apos;s files.</source>
        <translation>La cartella “%1” non contiene nessun file del gioco.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Il file “%1” non può essere letto: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: %2.</source>
        <translation>La cartella “%1” non può essere usata: %2.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder &quot;%1&quot;.</source>
        <translation>Non si può scrivere nulla nella cartella “%1”.</translation>
    </message>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 MB are needed and %3 MB are free.</source>
        <translation>Non c&apos;è abbastanza spazio libero in “%1”: servono %2 MB e ce ne sono liberi solo %3 MB.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; of an earlier installation cannot be read: %2.</source>
        <translation>L&apos;elenco dei file installati “%1” di un&apos;installazione precedente non può essere letto: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds files of the game&apos;s names that it did not install: they were kept, and nothing was installed.</source>
        <translation>La cartella “%1” contiene file con gli stessi nomi di quelli del gioco, ma di altra provenienza: sono stati conservati e non è stato installato nulla.</translation>
    </message>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.</source>
        <translation>Non è stato possibile scrivere le impostazioni in “%1”.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be copied: %2.</source>
        <translation>Non è stato possibile copiare il file “%1”: %2.</translation>
    </message>
    <message>
        <source>The menu entry &quot;%1&quot; cannot be written: %2.</source>
        <translation>La voce di menu “%1” non può essere scritta: %2.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be written: %2.</source>
        <translation>L&apos;elenco dei file installati “%1” non può essere scritto: %2.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; could not be installed.

%1</source>
        <translation>Non è stato possibile installare “Brindle 2”.

%1</translation>
    </message>
    <message>
        <source>Nothing selected !</source>
        <translation>Non hai scelto niente!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit set-up ?</source>
        <translation>Vuoi davvero uscire dall&apos;installazione?</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>the title of the question whether to leave</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Install to %1?</source>
        <translation>Installare in %1?</translation>
    </message>
    <message>
        <source>Install to</source>
        <comment>the title of the question whether to install there</comment>
        <translation>Installa in</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installazione…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds files of the game&apos;s names that it did not install:%2

Do you want to replace them with the game&apos;s?</source>
        <translation>La cartella “%1” contiene già file con gli stessi nomi di quelli del gioco, ma di altra provenienza:%2

Vuoi sostituirli con quelli del gioco?</translation>
    </message>
    <message>
        <source>Please select a Drive/folder (above) where you want &apos;Brindle 2&apos; to be installed.
When you are happy with your selection press &apos;Install&apos;.</source>
        <translation>Scegli qui sopra un&apos;unità o una cartella dove installare “Brindle 2”.
Quando hai scelto, premi “INSTALLA”.</translation>
    </message>
    <message>
        <source>Thank you for installing &apos;Brindle&apos;.

Goto Start menu -&gt; Brindle 2 -&gt; Brindle2 to start playing !</source>
        <translation>Grazie per aver installato “Brindle”!

Per giocare, apri il menu Start -&gt; Brindle 2 -&gt; Brindle2!</translation>
    </message>
    <message>
        <source>Brindle 2 (by the Brindle authors) - Installer</source>
        <translation>Brindle 2 (dagli autori di Brindle) - Programma di installazione</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <comment>button</comment>
        <translation>INSTALLA</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <comment>button</comment>
        <translation>Crea cartella</translation>
    </message>
</context>
<context>
    <name>LevelBanner</name>
    <message>
        <source>Level %1.%2: click or press Space to start, Q to quit</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>Livello %1.%2: clicca o premi Spazio per iniziare, Q per uscire</translation>
    </message>
    <message numerus="yes">
        <source>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>
            <numerusform>Livello %1.%2. Punti: %3, %n vita. Spazio per iniziare, Q per uscire.</numerusform>
            <numerusform>Livello %1.%2. Punti: %3, %n vite. Spazio per iniziare, Q per uscire.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <translation>Clicca qui per iniziare!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle - The memory game</source>
        <translation>Brindle - Il gioco di memoria</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Inizia una partita</translation>
    </message>
    <message>
        <source>Brindle</source>
        <comment>the game&apos;s name, as the caption of its messages</comment>
        <translation>Brindle</translation>
    </message>
    <message>
        <source>Press Space to start a game. On a board, the arrow keys move between the cards and Space turns one over. M turns the sound off or on; F10 opens the menu, where Options, Take your time stops the clock.</source>
        <comment>Options and Take your time: the menu&apos;s words</comment>
        <translation>Premi Spazio per iniziare una partita. Sul tabellone, con le frecce passi da una carta all&apos;altra e Spazio ne gira una. M spegne o accende i suoni; F10 apre il menu: in Opzioni, “Con calma” ferma l&apos;orologio.</translation>
    </message>
    <message>
        <source>Do you want to quit ?</source>
        <translation>Vuoi uscire?</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>the caption of the question whether to quit</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>no name</source>
        <comment>a place of the leader board no one holds</comment>
        <translation>nessun nome</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <comment>a place of the leader board: its number, the name and the score</comment>
        <translation>%1° posto: %2, %3</translation>
    </message>
    <message>
        <source>Place %1 score</source>
        <translation>Punti del %1° posto</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>difficulty</comment>
        <translation>Facilissimo</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>difficulty</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>difficulty</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>difficulty</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Hardest</source>
        <comment>difficulty</comment>
        <translation>Difficilissimo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>turns every sound on or off; ticked while on</comment>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>boards without a clock that runs out</comment>
        <translation>Con calma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s own language</comment>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How to play...</source>
        <translation>Come si gioca…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About Brindle...</source>
        <translation>&amp;Informazioni su Brindle…</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your score of %1 earns a place on the leader board. Type your name.</source>
        <translation>Con %1 punti entri in classifica. Scrivi il tuo nome.</translation>
    </message>
    <message>
        <source>Well done!

You have scored enough points to get on the leader board!

Please enter your name in the box below and click OK.</source>
        <translation>Ben fatto!

Hai fatto abbastanza punti per entrare in classifica!

Scrivi il tuo nome nella casella qui sotto e clicca su OK.</translation>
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
        <translation>Nome della nuova cartella</translation>
    </message>
    <message>
        <source>Dialog</source>
        <comment>the title of the window that asks for the new directory&apos;s name</comment>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please enter a name for the directory you would like to create:</source>
        <translation>Scrivi un nome per la cartella che vuoi creare:</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choice holds until the game ends, but it could not be saved: the settings store cannot be written.</source>
        <translation>La tua scelta vale finché non chiudi il gioco, ma non è stato possibile salvarla: impossibile scrivere le impostazioni.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Suoni attivi</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Suoni spenti</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>this user&apos;s share of the disk is used up</source>
        <translation>lo spazio su disco assegnato a questo utente è esaurito</translation>
    </message>
    <message>
        <source>access is not allowed</source>
        <translation>l&apos;accesso non è consentito</translation>
    </message>
    <message>
        <source>the operation is not allowed</source>
        <translation>questa operazione non è consentita</translation>
    </message>
    <message>
        <source>the disk can be read but not written</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>il file o la cartella non esiste</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>something of that name is already there</source>
        <translation>esiste già qualcosa con questo nome</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la cartella non è vuota</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>il percorso contiene troppi collegamenti</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>la lettura o la scrittura sul disco non è riuscita</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>è in uso</translation>
    </message>
    <message>
        <source>it is a program that is running</source>
        <translation>è un programma in esecuzione</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>questo programma ha troppi file aperti</translation>
    </message>
    <message>
        <source>the computer has too many files open</source>
        <translation>il computer ha troppi file aperti</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>non c&apos;è abbastanza memoria</translation>
    </message>
    <message>
        <source>the two places are on different disks</source>
        <translation>le due posizioni sono su dischi diversi</translation>
    </message>
    <message>
        <source>the request is not valid</source>
        <translation>la richiesta non è valida</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>line %1: not a manifest of this installer</source>
        <translation>riga %1: non è un elenco di questo programma di installazione</translation>
    </message>
    <message>
        <source>line %1: an entry without a path</source>
        <translation>riga %1: una voce senza percorso</translation>
    </message>
    <message>
        <source>line %1: a damaged path</source>
        <translation>riga %1: un percorso danneggiato</translation>
    </message>
    <message>
        <source>line %1: a menu folder that is not absolute</source>
        <translation>riga %1: una cartella del menu non assoluta</translation>
    </message>
    <message>
        <source>line %1: an unknown entry &quot;%2&quot;</source>
        <translation>riga %1: una voce sconosciuta “%2”</translation>
    </message>
    <message>
        <source>line %1: a path that leaves the installation folder</source>
        <translation>riga %1: un percorso che esce dalla cartella di installazione</translation>
    </message>
    <message>
        <source>Uninstall Brindle 2</source>
        <comment>the title of every message</comment>
        <translation>Disinstalla Brindle 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a path that could not be removed, and the system&apos;s reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No installation of &apos;Brindle 2&apos; was found: its list of installed files, %1, is neither beside this program nor in the folder the settings name.</source>
        <translation>Non è stata trovata nessuna installazione di “Brindle 2”: il suo elenco dei file installati, %1, non è né accanto a questo programma né nella cartella indicata dalle impostazioni.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be read (%2), so nothing was removed.</source>
        <translation>L&apos;elenco dei file installati “%1” non può essere letto (%2), quindi non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be used (%2), so nothing was removed.</source>
        <translation>L&apos;elenco dei file installati “%1” non può essere usato (%2), quindi non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;Brindle 2&apos; from &quot;%1&quot;?</source>
        <translation>Vuoi rimuovere “Brindle 2” da “%1”?</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; is running from &quot;%1&quot;: quit the game first, or it goes on without its files.</source>
        <translation>“Brindle 2” è in esecuzione da “%1”: prima chiudi il gioco, altrimenti continuerà senza i suoi file.</translation>
    </message>
    <message>
        <source>Do you want to keep the leader board?

Its scores and names come back when &apos;Brindle 2&apos; is installed again.</source>
        <translation>Vuoi conservare la classifica?

I suoi punti e i nomi torneranno quando “Brindle 2” sarà installato di nuovo.</translation>
    </message>
    <message>
        <source>The menu entry and the settings now belong to the installation in &quot;%1&quot; and were kept.</source>
        <translation>La voce di menu e le impostazioni ora appartengono all&apos;installazione in “%1” e sono state conservate.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not a folder of its own, and was left alone.</source>
        <translation>La cartella del menu “%1” indicata nell&apos;elenco dei file installati non è una cartella a sé, quindi non è stata toccata.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not the game&apos;s own, &quot;%2&quot;, and was left alone.</source>
        <translation>La cartella del menu “%1” indicata nell&apos;elenco dei file installati non è quella del gioco, “%2”, quindi non è stata toccata.</translation>
    </message>
    <message>
        <source>The setting %1 in &quot;%2&quot; could not be removed.</source>
        <translation>Non è stato possibile rimuovere l&apos;impostazione %1 in “%2”.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed.</source>
        <translation>“Brindle 2” è stato rimosso.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed, except for what follows:
%1</source>
        <translation>“Brindle 2” è stato rimosso, tranne quanto segue:
%1</translation>
    </message>
    <message>
        <source>These folders hold files that were not installed, and were kept:%1</source>
        <translation>Queste cartelle contengono file che non sono stati installati, quindi sono state conservate:%1</translation>
    </message>
    <message>
        <source>These were changed after the installation, and were kept:%1</source>
        <translation>Questi elementi sono stati modificati dopo l&apos;installazione, quindi sono stati conservati:%1</translation>
    </message>
</context>
</TS>
