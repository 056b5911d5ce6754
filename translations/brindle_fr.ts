<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Art</name>
    <message>
        <source>(if you haven&apos;t already, try a higher difficulty level)</source>
        <extracomment>Drawn under &quot;You have completed Brindle 2&quot; on the last banner; suggests playing again at a harder difficulty.</extracomment>
        <translation>(si ce n’est pas déjà fait, essaie une difficulté plus élevée)</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <extracomment>Drawn in capitals on the banner shown when the time for a board runs out.</extracomment>
        <translation>DOMMAGE !</translation>
    </message>
    <message>
        <source>CLICK HERE TO START!</source>
        <extracomment>Drawn in capitals on the main window&apos;s green start button.</extracomment>
        <translation>CLIQUE ICI POUR COMMENCER !</translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <extracomment>Drawn on the level banner, under the level; clicking it starts the board.</extracomment>
        <translation>Clique ici pour commencer !</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Drawn in capitals on the banner shown when the last life is lost.</extracomment>
        <translation>FIN DE PARTIE</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <extracomment>Drawn in capitals as the heading of the leader board on the main window.</extracomment>
        <translation>MEILLEURS SCORES</translation>
    </message>
    <message>
        <source>HIGH-SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s box with the leader board&apos;s best score.</extracomment>
        <translation>MEILLEUR SCORE :</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Drawn in capitals on the level banner, just left of the level and stage number (for example 2.3).</extracomment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>LIVES:</source>
        <extracomment>Drawn in capitals over the board&apos;s box that shows how many lives are left.</extracomment>
        <translation>VIES :</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals on the level banner&apos;s small red button that ends the game.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s score box.</extracomment>
        <translation>SCORE :</translation>
    </message>
    <message>
        <source>THE MEMORY GAME</source>
        <extracomment>Drawn in capitals on a ribbon under the game&apos;s name, on the main window and in the About picture.</extracomment>
        <translation>LE JEU DE MÉMOIRE</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <extracomment>Drawn in the About picture, under the game&apos;s name.</extracomment>
        <translation>Merci d’avoir joué !</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.</extracomment>
        <translation>BRAVO !</translation>
    </message>
    <message>
        <source>You have completed Brindle 2</source>
        <extracomment>Drawn in big letters on the banner shown when the last of the twenty boards is cleared.</extracomment>
        <translation>Tu as terminé Brindle 2</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About Brindle</source>
        <translation>À propos de Brindle</translation>
    </message>
    <message>
        <source>Brindle 2, the memory game. Thanks for playing!</source>
        <comment>what the picture says</comment>
        <translation>Brindle 2, le jeu de mémoire. Merci d’avoir joué&#x202f;!</translation>
    </message>
    <message>
        <source>Brindle Version %1</source>
        <translation>Brindle version %1</translation>
    </message>
    <message>
        <source>A picture-memory game for your desktop.</source>
        <translation>Un jeu de mémoire avec des images pour ton ordinateur.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>E-mail the author: %1</source>
        <translation>Écrire à l’auteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The author&apos;s web page: %1</source>
        <translation>Site web de l’auteur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Board cleared. Bonus %1, score %2.</source>
        <translation>Plateau terminé&#x202f;! Bonus&#xa0;: %1, score&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up. %n lives left.</source>
        <translation>
            <numerusform>Temps écoulé&#x202f;! Il te reste %n vie.</numerusform>
            <numerusform>Temps écoulé&#x202f;! Il te reste %n vies.</numerusform>
        </translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>the words of the banner of a cleared board</comment>
        <translation>Bravo&#x202f;!</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <comment>the words of the banner when the time is up</comment>
        <translation>DOMMAGE&#x202f;!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <comment>the words of the banner when the last life is lost</comment>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>Well done! You have completed Brindle 2 (if you haven&apos;t already, try a higher difficulty level)</source>
        <comment>the words of the banner after the last board</comment>
        <translation>Bravo&#x202f;! Tu as terminé Brindle 2 (si ce n’est pas déjà fait, essaie une difficulté plus élevée)</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Partie terminée. Score final&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You have completed the game. Final score %1.</source>
        <translation>Tu as terminé le jeu&#x202f;! Score final&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>no time limit</source>
        <translation>pas de limite de temps</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>the box of the score</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Lives</source>
        <comment>the box of the lives left</comment>
        <translation>Vies</translation>
    </message>
    <message>
        <source>High score</source>
        <comment>the box of the best score</comment>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Board %1.%2</source>
        <comment>the level and the board of the level, as 2.3</comment>
        <translation>Plateau %1.%2</translation>
    </message>
    <message>
        <source>No match</source>
        <comment>the two cards turned are not a pair</comment>
        <translation>Ce n’est pas une paire</translation>
    </message>
    <message>
        <source>Pair of %1. Score %2</source>
        <comment>%1: what the pair&apos;s pictures show, as &quot;rockets&quot;</comment>
        <translation>Paire trouvée&#xa0;: %1. Score&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>the time left on the clock</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>il te reste %n seconde</numerusform>
            <numerusform>il te reste %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n lives, %2</source>
        <comment>%2: the time left, as &quot;35 seconds left&quot; or &quot;no time limit&quot;</comment>
        <translation>
            <numerusform>Score&#xa0;: %1, %n vie, %2</numerusform>
            <numerusform>Score&#xa0;: %1, %n vies, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left</source>
        <comment>the clock, as a screen reader names it</comment>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>The cards face up: the arrows go from card to card, Space turns them all down.</source>
        <translation>Les cartes sont face visible&#xa0;: les flèches vont de carte en carte, Espace les retourne toutes.</translation>
    </message>
    <message>
        <source>Timer Error !!</source>
        <comment>the board&apos;s clock cannot be started</comment>
        <translation>Erreur du chrono&#x202f;!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the settings store cannot be written.</source>
        <translation>Ton score n’a pas pu être enregistré&#xa0;: impossible d’écrire les réglages.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <comment>%1: the card&apos;s place</comment>
        <translation>Carte %1, face cachée</translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <comment>%1: the card&apos;s place; %2: what its picture shows, as &quot;rocket&quot;</comment>
        <translation>Carte %1, %2</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>blank</source>
        <comment>a card whose picture is missing</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>blanks</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cartes vides</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon de baudruche</translation>
    </message>
    <message>
        <source>balloons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ballons de baudruche</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>baleine</translation>
    </message>
    <message>
        <source>whales</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>baleines</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>tournesol</translation>
    </message>
    <message>
        <source>sunflowers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tournesols</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>fusée</translation>
    </message>
    <message>
        <source>rockets</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>fusées</translation>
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
        <translation>beignet</translation>
    </message>
    <message>
        <source>doughnuts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>beignets</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>éléphant</translation>
    </message>
    <message>
        <source>elephants</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>éléphants</translation>
    </message>
    <message>
        <source>house</source>
        <translation>maison</translation>
    </message>
    <message>
        <source>houses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>maisons</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>guitare</translation>
    </message>
    <message>
        <source>guitars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>guitares</translation>
    </message>
    <message>
        <source>football</source>
        <translation>ballon de foot</translation>
    </message>
    <message>
        <source>footballs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ballons de foot</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arc-en-ciel</translation>
    </message>
    <message>
        <source>rainbows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>arcs-en-ciel</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>papillon</translation>
    </message>
    <message>
        <source>butterflies</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>papillons</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>glace</translation>
    </message>
    <message>
        <source>ice creams</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>glaces</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortue</translation>
    </message>
    <message>
        <source>turtles</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tortues</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotive à vapeur</translation>
    </message>
    <message>
        <source>steam engines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>locomotives à vapeur</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>champignon</translation>
    </message>
    <message>
        <source>mushrooms</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>champignons</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pingouin</translation>
    </message>
    <message>
        <source>penguins</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pingouins</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>stars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>étoiles</translation>
    </message>
    <message>
        <source>red apple</source>
        <translation>pomme rouge</translation>
    </message>
    <message>
        <source>red apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pommes rouges</translation>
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
        <translation>cerises</translation>
    </message>
    <message>
        <source>cherries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cerises</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banane</translation>
    </message>
    <message>
        <source>bananas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>bananes</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>citron</translation>
    </message>
    <message>
        <source>lemons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>citrons</translation>
    </message>
    <message>
        <source>ear of corn</source>
        <translation>épi de maïs</translation>
    </message>
    <message>
        <source>ears of corn</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>épis de maïs</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>pomme verte</translation>
    </message>
    <message>
        <source>green apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pommes vertes</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>poire</translation>
    </message>
    <message>
        <source>pears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>poires</translation>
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
        <translation>orange</translation>
    </message>
    <message>
        <source>oranges</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>oranges</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>carotte</translation>
    </message>
    <message>
        <source>carrots</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>carottes</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>peaches</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pêches</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>grappe de raisin</translation>
    </message>
    <message>
        <source>grapes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>grappes de raisin</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>aubergine</translation>
    </message>
    <message>
        <source>aubergines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>aubergines</translation>
    </message>
    <message>
        <source>blueberries</source>
        <translation>myrtilles</translation>
    </message>
    <message>
        <source>blueberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>myrtilles</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fraise</translation>
    </message>
    <message>
        <source>strawberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>fraises</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>pastèque</translation>
    </message>
    <message>
        <source>watermelons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pastèques</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>brocoli</translation>
    </message>
    <message>
        <source>broccoli</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>brocolis</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>chien</translation>
    </message>
    <message>
        <source>dogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>chiens</translation>
    </message>
    <message>
        <source>wolf</source>
        <translation>loup</translation>
    </message>
    <message>
        <source>wolves</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>loups</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>renard</translation>
    </message>
    <message>
        <source>foxes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>renards</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>chat</translation>
    </message>
    <message>
        <source>cats</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>chats</translation>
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
        <translation>lion</translation>
    </message>
    <message>
        <source>lions</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>lions</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>souris</translation>
    </message>
    <message>
        <source>mice</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>souris</translation>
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
        <translation>lapin</translation>
    </message>
    <message>
        <source>rabbits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>lapins</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>ours</translation>
    </message>
    <message>
        <source>bears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ours</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>koala</translation>
    </message>
    <message>
        <source>koalas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>koalas</translation>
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
        <translation>vache</translation>
    </message>
    <message>
        <source>cows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>vaches</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>cochon</translation>
    </message>
    <message>
        <source>pigs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cochons</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>grenouille</translation>
    </message>
    <message>
        <source>frogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>grenouilles</translation>
    </message>
    <message>
        <source>monkey</source>
        <translation>singe</translation>
    </message>
    <message>
        <source>monkeys</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>singes</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>licorne</translation>
    </message>
    <message>
        <source>unicorns</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>licornes</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>cheval</translation>
    </message>
    <message>
        <source>horses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>chevaux</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>visage avec un grand sourire</translation>
    </message>
    <message>
        <source>grinning faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages avec un grand sourire</translation>
    </message>
    <message>
        <source>beaming face with smiling eyes</source>
        <translation>visage rayonnant aux yeux rieurs</translation>
    </message>
    <message>
        <source>beaming faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages rayonnants aux yeux rieurs</translation>
    </message>
    <message>
        <source>grinning face with sweat</source>
        <translation>visage souriant avec une goutte de sueur</translation>
    </message>
    <message>
        <source>grinning faces with sweat</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages souriants avec une goutte de sueur</translation>
    </message>
    <message>
        <source>slightly smiling face</source>
        <translation>visage avec un petit sourire</translation>
    </message>
    <message>
        <source>slightly smiling faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages avec un petit sourire</translation>
    </message>
    <message>
        <source>smiling face with smiling eyes</source>
        <translation>visage souriant aux yeux rieurs</translation>
    </message>
    <message>
        <source>smiling faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages souriants aux yeux rieurs</translation>
    </message>
    <message>
        <source>smiling face with halo</source>
        <translation>visage souriant avec une auréole</translation>
    </message>
    <message>
        <source>smiling faces with halos</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages souriants avec une auréole</translation>
    </message>
    <message>
        <source>winking face</source>
        <translation>visage qui fait un clin d’œil</translation>
    </message>
    <message>
        <source>winking faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages qui font un clin d’œil</translation>
    </message>
    <message>
        <source>winking face with tongue</source>
        <translation>visage qui tire la langue en faisant un clin d’œil</translation>
    </message>
    <message>
        <source>winking faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages qui tirent la langue en faisant un clin d’œil</translation>
    </message>
    <message>
        <source>face with tongue</source>
        <translation>visage qui tire la langue</translation>
    </message>
    <message>
        <source>faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages qui tirent la langue</translation>
    </message>
    <message>
        <source>face savouring food</source>
        <translation>visage qui se régale</translation>
    </message>
    <message>
        <source>faces savouring food</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages qui se régalent</translation>
    </message>
    <message>
        <source>zany face</source>
        <translation>visage loufoque</translation>
    </message>
    <message>
        <source>zany faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages loufoques</translation>
    </message>
    <message>
        <source>face blowing a kiss</source>
        <translation>visage qui envoie un bisou</translation>
    </message>
    <message>
        <source>faces blowing a kiss</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages qui envoient un bisou</translation>
    </message>
    <message>
        <source>smiling face with heart eyes</source>
        <translation>visage souriant aux yeux en cœur</translation>
    </message>
    <message>
        <source>smiling faces with heart eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages souriants aux yeux en cœur</translation>
    </message>
    <message>
        <source>smiling face with hearts</source>
        <translation>visage souriant entouré de cœurs</translation>
    </message>
    <message>
        <source>smiling faces with hearts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages souriants entourés de cœurs</translation>
    </message>
    <message>
        <source>star-struck face</source>
        <translation>visage aux yeux étoilés</translation>
    </message>
    <message>
        <source>star-struck faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages aux yeux étoilés</translation>
    </message>
    <message>
        <source>smiling face with sunglasses</source>
        <translation>visage souriant avec des lunettes de soleil</translation>
    </message>
    <message>
        <source>smiling faces with sunglasses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages souriants avec des lunettes de soleil</translation>
    </message>
    <message>
        <source>nerd face</source>
        <translation>visage d’intello</translation>
    </message>
    <message>
        <source>nerd faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages d’intello</translation>
    </message>
    <message>
        <source>face with tears of joy</source>
        <translation>visage qui pleure de rire</translation>
    </message>
    <message>
        <source>faces with tears of joy</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>visages qui pleurent de rire</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Écris un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Écris un nombre entier entre %1 et %2.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after a list of paths cut short</comment>
        <translation>
            <numerusform>… et %n autre.</numerusform>
            <numerusform>… et %n autres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>This folder is the destination folder itself</source>
        <comment>why a folder was not copied</comment>
        <translation>Ce dossier est le dossier de destination lui-même</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is a link to &quot;%2&quot;: nothing is copied through it into another place.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» est un lien vers «&#xa0;%2&#xa0;»&#xa0;: rien n’est copié ailleurs en passant par lui.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be filled from &quot;%2&quot;: it lies inside it.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être rempli depuis «&#xa0;%2&#xa0;»&#xa0;: il se trouve dedans.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be copied into &quot;%2&quot;: it lies inside it.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être copié dans «&#xa0;%2&#xa0;»&#xa0;: il se trouve dedans.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The shortcut has no name.</source>
        <translation>Le raccourci n’a pas de nom.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is not an absolute path of a file.</source>
        <translation>Le programme «&#xa0;%1&#xa0;» n’est pas un chemin absolu vers un fichier.</translation>
    </message>
    <message>
        <source>The uninstaller &quot;%1&quot; is not an absolute path.</source>
        <translation>Le programme de désinstallation «&#xa0;%1&#xa0;» n’est pas un chemin absolu.</translation>
    </message>
    <message>
        <source>A name or path of the shortcut is not valid UTF-8 text or holds control characters.</source>
        <translation>Un nom ou un chemin du raccourci n’est pas un texte UTF-8 valide ou contient des caractères de contrôle.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <comment>why a file was not read</comment>
        <translation>
            <numerusform>il dépasse %n octet</numerusform>
            <numerusform>il dépasse %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <comment>why a file was not read</comment>
        <translation>c’est un lien, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>why a file was not read</comment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>%1 collapsed</source>
        <comment>a branch of the tree closed</comment>
        <translation>%1 replié</translation>
    </message>
    <message>
        <source>%1 expanded, no drives</source>
        <translation>%1 déplié, aucun lecteur</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n drives</source>
        <translation>
            <numerusform>%1 déplié, %n lecteur</numerusform>
            <numerusform>%1 déplié, %n lecteurs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 expanded, no folders</source>
        <translation>%1 déplié, aucun dossier</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n folders</source>
        <translation>
            <numerusform>%1 déplié, %n dossier</numerusform>
            <numerusform>%1 déplié, %n dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>what a screen reader calls the tree</comment>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>GameData</name>
    <message>
        <source>These card pictures are missing or cannot be shown, so their cards show blank faces; the pairs can still be found by their places:%1

Installing the game again brings them back.</source>
        <comment>%1: the pictures&apos; files, each on a line of its own</comment>
        <translation>Ces images de cartes manquent ou ne peuvent pas s’afficher, alors leurs cartes restent vides&#x202f;; tu peux quand même trouver les paires en retenant leur place&#xa0;:%1

Si tu réinstalles le jeu, elles reviendront.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds were not found. It looked for the folders &quot;images&quot; and &quot;Sounds&quot; in:
%1

The cards will show blank faces and the game will be silent.</source>
        <comment>%1: the folders, each on a line of its own; &quot;images&quot; and &quot;Sounds&quot; are the folders&apos; names, never translated</comment>
        <translation>Les images et les sons du jeu sont introuvables. Le jeu a cherché les dossiers «&#xa0;images&#xa0;» et «&#xa0;Sounds&#xa0;» dans&#xa0;:
%1

Les cartes resteront vides et le jeu sera muet.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after the files that failed</comment>
        <translation>
            <numerusform>… et %n autre.</numerusform>
            <numerusform>… et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Le dossier du menu «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s files cannot be read from the folder &quot;%1&quot;: %2.</source>
        <translation>Les fichiers du jeu ne peuvent pas être lus dans le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds none of the game&apos;s files.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne contient aucun fichier du jeu.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: %2.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder &quot;%1&quot;.</source>
        <translation>Impossible d’écrire dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 MB are needed and %3 MB are free.</source>
        <translation>Il n’y a pas assez de place dans «&#xa0;%1&#xa0;»&#xa0;: il faut %2 Mo et seuls %3 Mo sont libres.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; of an earlier installation cannot be read: %2.</source>
        <translation>La liste des fichiers installés «&#xa0;%1&#xa0;» d’une installation précédente ne peut pas être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds files of the game&apos;s names that it did not install: they were kept, and nothing was installed.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» contient des fichiers nommés comme ceux du jeu, mais venus d’ailleurs&#xa0;: ils ont été conservés et rien n’a été installé.</translation>
    </message>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.</source>
        <translation>Les réglages n’ont pas pu être écrits dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be copied: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être copié&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The menu entry &quot;%1&quot; cannot be written: %2.</source>
        <translation>L’entrée du menu «&#xa0;%1&#xa0;» ne peut pas être écrite&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be written: %2.</source>
        <translation>La liste des fichiers installés «&#xa0;%1&#xa0;» ne peut pas être écrite&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; could not be installed.

%1</source>
        <translation>«&#xa0;Brindle 2&#xa0;» n’a pas pu être installé.

%1</translation>
    </message>
    <message>
        <source>Nothing selected !</source>
        <translation>Tu n’as rien choisi&#x202f;!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit set-up ?</source>
        <translation>Tu veux vraiment quitter l’installation&#x202f;?</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>the title of the question whether to leave</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Install to %1?</source>
        <translation>Installer dans %1&#x202f;?</translation>
    </message>
    <message>
        <source>Install to</source>
        <comment>the title of the question whether to install there</comment>
        <translation>Installer dans</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds files of the game&apos;s names that it did not install:%2

Do you want to replace them with the game&apos;s?</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» contient déjà des fichiers nommés comme ceux du jeu, mais venus d’ailleurs&#xa0;:%2

Tu veux les remplacer par ceux du jeu&#x202f;?</translation>
    </message>
    <message>
        <source>Please select a Drive/folder (above) where you want &apos;Brindle 2&apos; to be installed.
When you are happy with your selection press &apos;Install&apos;.</source>
        <translation>Choisis en haut un lecteur ou un dossier où installer «&#xa0;Brindle 2&#xa0;».
Quand ton choix te plaît, clique sur «&#xa0;INSTALLER&#xa0;».</translation>
    </message>
    <message>
        <source>Thank you for installing &apos;Brindle&apos;.

Goto Start menu -&gt; Brindle 2 -&gt; Brindle2 to start playing !</source>
        <translation>Merci d’avoir installé «&#xa0;Brindle&#xa0;»&#x202f;!

Pour jouer, va dans le menu Démarrer -&gt; Brindle 2 -&gt; Brindle2&#x202f;!</translation>
    </message>
    <message>
        <source>Brindle 2 (by the Brindle authors) - Installer</source>
        <translation>Brindle 2 (par les auteurs de Brindle) - Programme d’installation</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <comment>button</comment>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <comment>button</comment>
        <translation>Créer un dossier</translation>
    </message>
</context>
<context>
    <name>LevelBanner</name>
    <message>
        <source>Level %1.%2: click or press Space to start, Q to quit</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>Niveau %1.%2&#xa0;: clique ou appuie sur Espace pour commencer, Q pour quitter</translation>
    </message>
    <message numerus="yes">
        <source>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>
            <numerusform>Niveau %1.%2. Score&#xa0;: %3, %n vie. Espace pour commencer, Q pour quitter.</numerusform>
            <numerusform>Niveau %1.%2. Score&#xa0;: %3, %n vies. Espace pour commencer, Q pour quitter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <translation>Clique ici pour commencer&#x202f;!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle - The memory game</source>
        <translation>Brindle - Le jeu de mémoire</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Commencer une partie</translation>
    </message>
    <message>
        <source>Brindle</source>
        <comment>the game&apos;s name, as the caption of its messages</comment>
        <translation>Brindle</translation>
    </message>
    <message>
        <source>Press Space to start a game. On a board, the arrow keys move between the cards and Space turns one over. M turns the sound off or on; F10 opens the menu, where Options, Take your time stops the clock.</source>
        <comment>Options and Take your time: the menu&apos;s words</comment>
        <translation>Appuie sur Espace pour commencer une partie. Sur un plateau, les flèches passent d’une carte à l’autre et Espace en retourne une. M coupe ou remet le son&#x202f;; F10 ouvre le menu&#xa0;: dans Options, «&#xa0;Prends ton temps&#xa0;» arrête le chrono.</translation>
    </message>
    <message>
        <source>Do you want to quit ?</source>
        <translation>Tu veux quitter&#x202f;?</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>the caption of the question whether to quit</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>no name</source>
        <comment>a place of the leader board no one holds</comment>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <comment>a place of the leader board: its number, the name and the score</comment>
        <translation>Place %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Place %1 score</source>
        <translation>Score de la place %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>difficulty</comment>
        <translation>Très facile</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>difficulty</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>difficulty</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>difficulty</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Hardest</source>
        <comment>difficulty</comment>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>turns every sound on or off; ticked while on</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>boards without a clock that runs out</comment>
        <translation>Prends ton temps</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s own language</comment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to play...</source>
        <translation>Comment jouer…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About Brindle...</source>
        <translation>À &amp;propos de Brindle…</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Your score of %1 earns a place on the leader board. Type your name.</source>
        <translation>Avec un score de %1, tu entres dans les meilleurs scores. Écris ton nom.</translation>
    </message>
    <message>
        <source>Well done!

You have scored enough points to get on the leader board!

Please enter your name in the box below and click OK.</source>
        <translation>Bravo&#x202f;!

Tu as assez de points pour entrer dans les meilleurs scores&#x202f;!

Écris ton nom dans la case ci-dessous et clique sur OK.</translation>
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
        <translation>Nom du nouveau dossier</translation>
    </message>
    <message>
        <source>Dialog</source>
        <comment>the title of the window that asks for the new directory&apos;s name</comment>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter a name for the directory you would like to create:</source>
        <translation>Écris un nom pour le dossier que tu veux créer&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choice holds until the game ends, but it could not be saved: the settings store cannot be written.</source>
        <translation>Ton choix reste valable jusqu’à ce que tu quittes le jeu, mais il n’a pas pu être enregistré&#xa0;: impossible d’écrire les réglages.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>this user&apos;s share of the disk is used up</source>
        <translation>l’espace disque accordé à cet utilisateur est épuisé</translation>
    </message>
    <message>
        <source>access is not allowed</source>
        <translation>l’accès n’est pas autorisé</translation>
    </message>
    <message>
        <source>the operation is not allowed</source>
        <translation>cette opération n’est pas autorisée</translation>
    </message>
    <message>
        <source>the disk can be read but not written</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>le fichier ou le dossier n’existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>something of that name is already there</source>
        <translation>un élément de ce nom existe déjà</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>le dossier n’est pas vide</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>le chemin contient trop de liens</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>la lecture ou l’écriture sur le disque a échoué</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>c’est en cours d’utilisation</translation>
    </message>
    <message>
        <source>it is a program that is running</source>
        <translation>c’est un programme en cours d’exécution</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>ce programme a trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>the computer has too many files open</source>
        <translation>l’ordinateur a trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>il n’y a pas assez de mémoire</translation>
    </message>
    <message>
        <source>the two places are on different disks</source>
        <translation>les deux emplacements sont sur des disques différents</translation>
    </message>
    <message>
        <source>the request is not valid</source>
        <translation>la demande n’est pas valide</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>line %1: not a manifest of this installer</source>
        <translation>ligne %1&#xa0;: pas une liste de ce programme d’installation</translation>
    </message>
    <message>
        <source>line %1: an entry without a path</source>
        <translation>ligne %1&#xa0;: une entrée sans chemin</translation>
    </message>
    <message>
        <source>line %1: a damaged path</source>
        <translation>ligne %1&#xa0;: un chemin endommagé</translation>
    </message>
    <message>
        <source>line %1: a menu folder that is not absolute</source>
        <translation>ligne %1&#xa0;: un dossier du menu qui n’est pas absolu</translation>
    </message>
    <message>
        <source>line %1: an unknown entry &quot;%2&quot;</source>
        <translation>ligne %1&#xa0;: une entrée inconnue «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>line %1: a path that leaves the installation folder</source>
        <translation>ligne %1&#xa0;: un chemin qui sort du dossier d’installation</translation>
    </message>
    <message>
        <source>Uninstall Brindle 2</source>
        <comment>the title of every message</comment>
        <translation>Désinstaller Brindle 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a path that could not be removed, and the system&apos;s reason</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No installation of &apos;Brindle 2&apos; was found: its list of installed files, %1, is neither beside this program nor in the folder the settings name.</source>
        <translation>Aucune installation de «&#xa0;Brindle 2&#xa0;» n’a été trouvée&#xa0;: sa liste des fichiers installés, %1, n’est ni à côté de ce programme ni dans le dossier indiqué par les réglages.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be read (%2), so nothing was removed.</source>
        <translation>La liste des fichiers installés «&#xa0;%1&#xa0;» ne peut pas être lue (%2), donc rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be used (%2), so nothing was removed.</source>
        <translation>La liste des fichiers installés «&#xa0;%1&#xa0;» ne peut pas être utilisée (%2), donc rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;Brindle 2&apos; from &quot;%1&quot;?</source>
        <translation>Tu veux supprimer «&#xa0;Brindle 2&#xa0;» de «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; is running from &quot;%1&quot;: quit the game first, or it goes on without its files.</source>
        <translation>«&#xa0;Brindle 2&#xa0;» est lancé depuis «&#xa0;%1&#xa0;»&#xa0;: quitte d’abord le jeu, sinon il continuera sans ses fichiers.</translation>
    </message>
    <message>
        <source>Do you want to keep the leader board?

Its scores and names come back when &apos;Brindle 2&apos; is installed again.</source>
        <translation>Tu veux conserver les meilleurs scores&#x202f;?

Les scores et les noms reviendront quand «&#xa0;Brindle 2&#xa0;» sera réinstallé.</translation>
    </message>
    <message>
        <source>The menu entry and the settings now belong to the installation in &quot;%1&quot; and were kept.</source>
        <translation>L’entrée du menu et les réglages appartiennent maintenant à l’installation dans «&#xa0;%1&#xa0;» et ont été conservés.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not a folder of its own, and was left alone.</source>
        <translation>Le dossier du menu «&#xa0;%1&#xa0;» cité dans la liste des fichiers installés n’est pas un dossier à part&#xa0;: il n’a pas été touché.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not the game&apos;s own, &quot;%2&quot;, and was left alone.</source>
        <translation>Le dossier du menu «&#xa0;%1&#xa0;» cité dans la liste des fichiers installés n’est pas celui du jeu, «&#xa0;%2&#xa0;»&#xa0;: il n’a pas été touché.</translation>
    </message>
    <message>
        <source>The setting %1 in &quot;%2&quot; could not be removed.</source>
        <translation>Le réglage %1 dans «&#xa0;%2&#xa0;» n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed.</source>
        <translation>«&#xa0;Brindle 2&#xa0;» a été supprimé.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed, except for what follows:
%1</source>
        <translation>«&#xa0;Brindle 2&#xa0;» a été supprimé, sauf ce qui suit&#xa0;:
%1</translation>
    </message>
    <message>
        <source>These folders hold files that were not installed, and were kept:%1</source>
        <translation>Ces dossiers contiennent des fichiers qui n’ont pas été installés, et ont été conservés&#xa0;:%1</translation>
    </message>
    <message>
        <source>These were changed after the installation, and were kept:%1</source>
        <translation>Ces éléments ont été modifiés après l’installation, et ont été conservés&#xa0;:%1</translation>
    </message>
</context>
</TS>
