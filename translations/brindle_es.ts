<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Art</name>
    <message>
        <source>(if you haven&apos;t already, try a higher difficulty level)</source>
        <extracomment>Drawn under &quot;You have completed Brindle 2&quot; on the last banner; suggests playing again at a harder difficulty.</extracomment>
        <translation>(si aún no lo has hecho, prueba una dificultad más alta)</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <extracomment>Drawn in capitals on the banner shown when the time for a board runs out.</extracomment>
        <translation>¡MALA SUERTE!</translation>
    </message>
    <message>
        <source>CLICK HERE TO START!</source>
        <extracomment>Drawn in capitals on the main window&apos;s green start button.</extracomment>
        <translation>¡HAZ CLIC AQUÍ PARA EMPEZAR!</translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <extracomment>Drawn on the level banner, under the level; clicking it starts the board.</extracomment>
        <translation>¡Haz clic aquí para empezar!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Drawn in capitals on the banner shown when the last life is lost.</extracomment>
        <translation>FIN DEL JUEGO</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <extracomment>Drawn in capitals as the heading of the leader board on the main window.</extracomment>
        <translation>RÉCORDS</translation>
    </message>
    <message>
        <source>HIGH-SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s box with the leader board&apos;s best score.</extracomment>
        <translation>RÉCORD:</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Drawn in capitals on the level banner, just left of the level and stage number (for example 2.3).</extracomment>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>LIVES:</source>
        <extracomment>Drawn in capitals over the board&apos;s box that shows how many lives are left.</extracomment>
        <translation>VIDAS:</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals on the level banner&apos;s small red button that ends the game.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s score box.</extracomment>
        <translation>PUNTOS:</translation>
    </message>
    <message>
        <source>THE MEMORY GAME</source>
        <extracomment>Drawn in capitals on a ribbon under the game&apos;s name, on the main window and in the About picture.</extracomment>
        <translation>EL JUEGO DE MEMORIA</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <extracomment>Drawn in the About picture, under the game&apos;s name.</extracomment>
        <translation>¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.</extracomment>
        <translation>¡MUY BIEN!</translation>
    </message>
    <message>
        <source>You have completed Brindle 2</source>
        <extracomment>Drawn in big letters on the banner shown when the last of the twenty boards is cleared.</extracomment>
        <translation>Has completado Brindle 2</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About Brindle</source>
        <translation>Acerca de Brindle</translation>
    </message>
    <message>
        <source>Brindle 2, the memory game. Thanks for playing!</source>
        <comment>what the picture says</comment>
        <translation>Brindle 2, el juego de memoria. ¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>Brindle Version %1</source>
        <translation>Brindle, versión %1</translation>
    </message>
    <message>
        <source>A picture-memory game for your desktop.</source>
        <translation>Un juego de memoria con dibujos para tu equipo.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E-mail the author: %1</source>
        <translation>Escribe al autor: %1</translation>
    </message>
    <message>
        <source>The author&apos;s web page: %1</source>
        <translation>Página web del autor: %1</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Board cleared. Bonus %1, score %2.</source>
        <translation>¡Tablero completado! Bonus: %1. Puntos: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up. %n lives left.</source>
        <translation>
            <numerusform>¡Se acabó el tiempo! Te queda %n vida.</numerusform>
            <numerusform>¡Se acabó el tiempo! Te quedan %n vidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>the words of the banner of a cleared board</comment>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <comment>the words of the banner when the time is up</comment>
        <translation>¡MALA SUERTE!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <comment>the words of the banner when the last life is lost</comment>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>Well done! You have completed Brindle 2 (if you haven&apos;t already, try a higher difficulty level)</source>
        <comment>the words of the banner after the last board</comment>
        <translation>¡Muy bien! Has terminado Brindle 2 (si aún no lo has hecho, prueba una dificultad más alta)</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Fin de la partida. Total de puntos: %1.</translation>
    </message>
    <message>
        <source>You have completed the game. Final score %1.</source>
        <translation>¡Has terminado el juego! Total de puntos: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>no time limit</source>
        <translation>sin límite de tiempo</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>the box of the score</comment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Lives</source>
        <comment>the box of the lives left</comment>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>High score</source>
        <comment>the box of the best score</comment>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Board %1.%2</source>
        <comment>the level and the board of the level, as 2.3</comment>
        <translation>Tablero %1.%2</translation>
    </message>
    <message>
        <source>No match</source>
        <comment>the two cards turned are not a pair</comment>
        <translation>No son pareja</translation>
    </message>
    <message>
        <source>Pair of %1. Score %2</source>
        <comment>%1: what the pair&apos;s pictures show, as &quot;rockets&quot;</comment>
        <translation>Pareja de %1. Puntos: %2</translation>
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
            <numerusform>queda %n segundo</numerusform>
            <numerusform>quedan %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n lives, %2</source>
        <comment>%2: the time left, as &quot;35 seconds left&quot; or &quot;no time limit&quot;</comment>
        <translation>
            <numerusform>Puntos: %1, %n vida, %2</numerusform>
            <numerusform>Puntos: %1, %n vidas, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left</source>
        <comment>the clock, as a screen reader names it</comment>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>The cards face up: the arrows go from card to card, Space turns them all down.</source>
        <translation>Las cartas boca arriba: las flechas van de carta en carta y Espacio las pone todas boca abajo.</translation>
    </message>
    <message>
        <source>Timer Error !!</source>
        <comment>the board&apos;s clock cannot be started</comment>
        <translation>¡Error del reloj!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the settings store cannot be written.</source>
        <translation>No se han podido guardar tus puntos: no se puede escribir en la configuración.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <comment>%1: the card&apos;s place</comment>
        <translation>Carta %1, boca abajo</translation>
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
        <translation>en blanco</translation>
    </message>
    <message>
        <source>blanks</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cartas en blanco</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>balloons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>globos</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>ballena</translation>
    </message>
    <message>
        <source>whales</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ballenas</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girasol</translation>
    </message>
    <message>
        <source>sunflowers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>girasoles</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>cohete</translation>
    </message>
    <message>
        <source>rockets</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cohetes</translation>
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
        <translation>rosquilla</translation>
    </message>
    <message>
        <source>doughnuts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>rosquillas</translation>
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
        <translation>balón de fútbol</translation>
    </message>
    <message>
        <source>footballs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>balones de fútbol</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arcoíris</translation>
    </message>
    <message>
        <source>rainbows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>arcoíris</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>mariposa</translation>
    </message>
    <message>
        <source>butterflies</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mariposas</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>helado</translation>
    </message>
    <message>
        <source>ice creams</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>helados</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortuga</translation>
    </message>
    <message>
        <source>turtles</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tortugas</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotora de vapor</translation>
    </message>
    <message>
        <source>steam engines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>locomotoras de vapor</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>hongo</translation>
    </message>
    <message>
        <source>mushrooms</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>hongos</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pingüino</translation>
    </message>
    <message>
        <source>penguins</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pingüinos</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>stars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>estrellas</translation>
    </message>
    <message>
        <source>red apple</source>
        <translation>manzana roja</translation>
    </message>
    <message>
        <source>red apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>manzanas rojas</translation>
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
        <translation>cerezas</translation>
    </message>
    <message>
        <source>cherries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cerezas</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>plátano</translation>
    </message>
    <message>
        <source>bananas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>plátanos</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>limón</translation>
    </message>
    <message>
        <source>lemons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>limones</translation>
    </message>
    <message>
        <source>ear of corn</source>
        <translation>mazorca de maíz</translation>
    </message>
    <message>
        <source>ears of corn</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mazorcas de maíz</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>manzana verde</translation>
    </message>
    <message>
        <source>green apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>manzanas verdes</translation>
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
        <translation>naranja</translation>
    </message>
    <message>
        <source>oranges</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>naranjas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>zanahoria</translation>
    </message>
    <message>
        <source>carrots</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>zanahorias</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>melocotón</translation>
    </message>
    <message>
        <source>peaches</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>melocotones</translation>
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
        <translation>berenjena</translation>
    </message>
    <message>
        <source>aubergines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>berenjenas</translation>
    </message>
    <message>
        <source>blueberries</source>
        <translation>arándanos</translation>
    </message>
    <message>
        <source>blueberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>arándanos</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fresa</translation>
    </message>
    <message>
        <source>strawberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>fresas</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>sandía</translation>
    </message>
    <message>
        <source>watermelons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>sandías</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>brócoli</translation>
    </message>
    <message>
        <source>broccoli</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>brócolis</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>perro</translation>
    </message>
    <message>
        <source>dogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>perros</translation>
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
        <translation>zorro</translation>
    </message>
    <message>
        <source>foxes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>zorros</translation>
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
        <translation>león</translation>
    </message>
    <message>
        <source>lions</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>leones</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>ratón</translation>
    </message>
    <message>
        <source>mice</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ratones</translation>
    </message>
    <message>
        <source>hamster</source>
        <translation>hámster</translation>
    </message>
    <message>
        <source>hamsters</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>hámsteres</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>conejo</translation>
    </message>
    <message>
        <source>rabbits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>conejos</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>oso</translation>
    </message>
    <message>
        <source>bears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>osos</translation>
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
        <translation>vaca</translation>
    </message>
    <message>
        <source>cows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>vacas</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>cerdo</translation>
    </message>
    <message>
        <source>pigs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cerdos</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message>
        <source>frogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ranas</translation>
    </message>
    <message>
        <source>monkey</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>monkeys</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>monos</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>unicornio</translation>
    </message>
    <message>
        <source>unicorns</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>unicornios</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>horses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caballos</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>carita sonriente</translation>
    </message>
    <message>
        <source>grinning faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas sonrientes</translation>
    </message>
    <message>
        <source>beaming face with smiling eyes</source>
        <translation>carita radiante con ojos sonrientes</translation>
    </message>
    <message>
        <source>beaming faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas radiantes con ojos sonrientes</translation>
    </message>
    <message>
        <source>grinning face with sweat</source>
        <translation>carita sonriente con sudor</translation>
    </message>
    <message>
        <source>grinning faces with sweat</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas sonrientes con sudor</translation>
    </message>
    <message>
        <source>slightly smiling face</source>
        <translation>carita con una leve sonrisa</translation>
    </message>
    <message>
        <source>slightly smiling faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas con una leve sonrisa</translation>
    </message>
    <message>
        <source>smiling face with smiling eyes</source>
        <translation>carita feliz con ojos sonrientes</translation>
    </message>
    <message>
        <source>smiling faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas felices con ojos sonrientes</translation>
    </message>
    <message>
        <source>smiling face with halo</source>
        <translation>carita sonriente con aureola</translation>
    </message>
    <message>
        <source>smiling faces with halos</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas sonrientes con aureola</translation>
    </message>
    <message>
        <source>winking face</source>
        <translation>carita guiñando un ojo</translation>
    </message>
    <message>
        <source>winking faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas guiñando un ojo</translation>
    </message>
    <message>
        <source>winking face with tongue</source>
        <translation>carita guiñando un ojo con la lengua fuera</translation>
    </message>
    <message>
        <source>winking faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas guiñando un ojo con la lengua fuera</translation>
    </message>
    <message>
        <source>face with tongue</source>
        <translation>carita sacando la lengua</translation>
    </message>
    <message>
        <source>faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas sacando la lengua</translation>
    </message>
    <message>
        <source>face savouring food</source>
        <translation>carita relamiéndose</translation>
    </message>
    <message>
        <source>faces savouring food</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas relamiéndose</translation>
    </message>
    <message>
        <source>zany face</source>
        <translation>carita alocada</translation>
    </message>
    <message>
        <source>zany faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas alocadas</translation>
    </message>
    <message>
        <source>face blowing a kiss</source>
        <translation>carita lanzando un beso</translation>
    </message>
    <message>
        <source>faces blowing a kiss</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas lanzando un beso</translation>
    </message>
    <message>
        <source>smiling face with heart eyes</source>
        <translation>carita sonriente con ojos de corazón</translation>
    </message>
    <message>
        <source>smiling faces with heart eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas sonrientes con ojos de corazón</translation>
    </message>
    <message>
        <source>smiling face with hearts</source>
        <translation>carita sonriente con corazones</translation>
    </message>
    <message>
        <source>smiling faces with hearts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas sonrientes con corazones</translation>
    </message>
    <message>
        <source>star-struck face</source>
        <translation>carita con estrellas en los ojos</translation>
    </message>
    <message>
        <source>star-struck faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas con estrellas en los ojos</translation>
    </message>
    <message>
        <source>smiling face with sunglasses</source>
        <translation>carita sonriente con gafas de sol</translation>
    </message>
    <message>
        <source>smiling faces with sunglasses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas sonrientes con gafas de sol</translation>
    </message>
    <message>
        <source>nerd face</source>
        <translation>carita de cerebrito</translation>
    </message>
    <message>
        <source>nerd faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas de cerebrito</translation>
    </message>
    <message>
        <source>face with tears of joy</source>
        <translation>carita llorando de risa</translation>
    </message>
    <message>
        <source>faces with tears of joy</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>caritas llorando de risa</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Escribe un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Escribe un número entero entre %1 y %2.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after a list of paths cut short</comment>
        <translation>
            <numerusform>… y %n más.</numerusform>
            <numerusform>… y %n más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>This folder is the destination folder itself</source>
        <comment>why a folder was not copied</comment>
        <translation>Esta carpeta es la propia carpeta de destino</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is a link to &quot;%2&quot;: nothing is copied through it into another place.</source>
        <translation>La carpeta «%1» es un enlace a «%2»: no se copia nada a otro lugar a través de ella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be filled from &quot;%2&quot;: it lies inside it.</source>
        <translation>No se puede llenar la carpeta «%1» desde «%2»: está dentro de ella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be copied into &quot;%2&quot;: it lies inside it.</source>
        <translation>No se puede copiar la carpeta «%1» en «%2»: está dentro de ella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>The shortcut has no name.</source>
        <translation>El acceso directo no tiene nombre.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is not an absolute path of a file.</source>
        <translation>El programa «%1» no es una ruta absoluta de archivo.</translation>
    </message>
    <message>
        <source>The uninstaller &quot;%1&quot; is not an absolute path.</source>
        <translation>El desinstalador «%1» no es una ruta absoluta.</translation>
    </message>
    <message>
        <source>A name or path of the shortcut is not valid UTF-8 text or holds control characters.</source>
        <translation>Un nombre o una ruta del acceso directo no es texto UTF-8 válido o tiene caracteres de control.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <comment>why a file was not read</comment>
        <translation>
            <numerusform>ocupa más de %n byte</numerusform>
            <numerusform>ocupa más de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <comment>why a file was not read</comment>
        <translation>es un enlace, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>why a file was not read</comment>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <source>%1 collapsed</source>
        <comment>a branch of the tree closed</comment>
        <translation>%1, contraído</translation>
    </message>
    <message>
        <source>%1 expanded, no drives</source>
        <translation>%1, expandido, sin unidades</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n drives</source>
        <translation>
            <numerusform>%1, expandido, %n unidad</numerusform>
            <numerusform>%1, expandido, %n unidades</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 expanded, no folders</source>
        <translation>%1, expandido, sin carpetas</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n folders</source>
        <translation>
            <numerusform>%1, expandido, %n carpeta</numerusform>
            <numerusform>%1, expandido, %n carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>what a screen reader calls the tree</comment>
        <translation>Carpetas</translation>
    </message>
</context>
<context>
    <name>GameData</name>
    <message>
        <source>These card pictures are missing or cannot be shown, so their cards show blank faces; the pairs can still be found by their places:%1

Installing the game again brings them back.</source>
        <comment>%1: the pictures&apos; files, each on a line of its own</comment>
        <translation>Faltan estos dibujos de cartas o no se pueden mostrar, así que sus cartas salen en blanco; las parejas se pueden encontrar igual por su sitio:%1

Si vuelves a instalar el juego, volverán.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds were not found. It looked for the folders &quot;images&quot; and &quot;Sounds&quot; in:
%1

The cards will show blank faces and the game will be silent.</source>
        <comment>%1: the folders, each on a line of its own; &quot;images&quot; and &quot;Sounds&quot; are the folders&apos; names, never translated</comment>
        <translation>No se han encontrado los dibujos ni los sonidos del juego. Se buscaron las carpetas «images» y «Sounds» en:
%1

Las cartas saldrán en blanco y el juego no tendrá sonido.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after the files that failed</comment>
        <translation>
            <numerusform>… y %n más.</numerusform>
            <numerusform>… y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>No se puede crear la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>No se puede crear la carpeta del menú «%1»: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s files cannot be read from the folder &quot;%1&quot;: %2.</source>
        <translation>No se pueden leer los archivos del juego de la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds none of the game&apos;s files.</source>
        <translation>La carpeta «%1» no tiene ningún archivo del juego.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: %2.</source>
        <translation>No se puede usar la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder &quot;%1&quot;.</source>
        <translation>No se puede escribir nada en la carpeta «%1».</translation>
    </message>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 MB are needed and %3 MB are free.</source>
        <translation>No hay suficiente espacio libre en «%1»: hacen falta %2 MB y hay %3 MB libres.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; of an earlier installation cannot be read: %2.</source>
        <translation>No se puede leer la lista de archivos instalados «%1» de una instalación anterior: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds files of the game&apos;s names that it did not install: they were kept, and nothing was installed.</source>
        <translation>La carpeta «%1» tiene archivos con los nombres de los del juego que no puso el instalador: se han conservado y no se ha instalado nada.</translation>
    </message>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.</source>
        <translation>No se ha podido guardar la configuración en «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be copied: %2.</source>
        <translation>No se ha podido copiar el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The menu entry &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir la entrada del menú «%1»: %2.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir la lista de archivos instalados «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; could not be installed.

%1</source>
        <translation>No se ha podido instalar «Brindle 2».

%1</translation>
    </message>
    <message>
        <source>Nothing selected !</source>
        <translation>¡No has elegido nada!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit set-up ?</source>
        <translation>¿Seguro que quieres salir del instalador?</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>the title of the question whether to leave</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Install to %1?</source>
        <translation>¿Instalar en %1?</translation>
    </message>
    <message>
        <source>Install to</source>
        <comment>the title of the question whether to install there</comment>
        <translation>Instalar en</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds files of the game&apos;s names that it did not install:%2

Do you want to replace them with the game&apos;s?</source>
        <translation>La carpeta «%1» ya tiene archivos con los nombres de los del juego que no puso el instalador:%2

¿Quieres cambiarlos por los del juego?</translation>
    </message>
    <message>
        <source>Please select a Drive/folder (above) where you want &apos;Brindle 2&apos; to be installed.
When you are happy with your selection press &apos;Install&apos;.</source>
        <translation>Elige arriba la unidad o carpeta donde quieres instalar «Brindle 2».
Cuando lo tengas elegido, pulsa «INSTALAR».</translation>
    </message>
    <message>
        <source>Thank you for installing &apos;Brindle&apos;.

Goto Start menu -&gt; Brindle 2 -&gt; Brindle2 to start playing !</source>
        <translation>Gracias por instalar «Brindle».

¡Ve al menú Inicio -&gt; Brindle 2 -&gt; Brindle2 para empezar a jugar!</translation>
    </message>
    <message>
        <source>Brindle 2 (by the Brindle authors) - Installer</source>
        <translation>Brindle 2 (de los autores de Brindle) - Instalador</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <comment>button</comment>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <comment>button</comment>
        <translation>Crear carpeta</translation>
    </message>
</context>
<context>
    <name>LevelBanner</name>
    <message>
        <source>Level %1.%2: click or press Space to start, Q to quit</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>Nivel %1.%2: haz clic o pulsa Espacio para empezar, Q para salir</translation>
    </message>
    <message numerus="yes">
        <source>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>
            <numerusform>Nivel %1.%2. Puntos: %3, %n vida. Espacio para empezar, Q para salir.</numerusform>
            <numerusform>Nivel %1.%2. Puntos: %3, %n vidas. Espacio para empezar, Q para salir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <translation>¡Haz clic aquí para empezar!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle - The memory game</source>
        <translation>Brindle - El juego de memoria</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Empezar partida</translation>
    </message>
    <message>
        <source>Brindle</source>
        <comment>the game&apos;s name, as the caption of its messages</comment>
        <translation>Brindle</translation>
    </message>
    <message>
        <source>Press Space to start a game. On a board, the arrow keys move between the cards and Space turns one over. M turns the sound off or on; F10 opens the menu, where Options, Take your time stops the clock.</source>
        <comment>Options and Take your time: the menu&apos;s words</comment>
        <translation>Pulsa Espacio para empezar una partida. En el tablero, las flechas te llevan de carta en carta y Espacio da la vuelta a una. M apaga o enciende el sonido; F10 abre el menú: en Opciones, «Sin prisas» detiene el reloj.</translation>
    </message>
    <message>
        <source>Do you want to quit ?</source>
        <translation>¿Quieres salir?</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>the caption of the question whether to quit</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>no name</source>
        <comment>a place of the leader board no one holds</comment>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <comment>a place of the leader board: its number, the name and the score</comment>
        <translation>Puesto %1: %2, %3</translation>
    </message>
    <message>
        <source>Place %1 score</source>
        <translation>Puntos del puesto %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>difficulty</comment>
        <translation>Muy fácil</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>difficulty</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>difficulty</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>difficulty</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Hardest</source>
        <comment>difficulty</comment>
        <translation>Muy difícil</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>turns every sound on or off; ticked while on</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>boards without a clock that runs out</comment>
        <translation>Sin prisas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s own language</comment>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>How to play...</source>
        <translation>Cómo se juega…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de Brindle…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About Brindle...</source>
        <translation>&amp;Acerca de Brindle…</translation>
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
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your score of %1 earns a place on the leader board. Type your name.</source>
        <translation>Con %1 puntos entras en los récords. Escribe tu nombre.</translation>
    </message>
    <message>
        <source>Well done!

You have scored enough points to get on the leader board!

Please enter your name in the box below and click OK.</source>
        <translation>¡Muy bien!

¡Tienes puntos suficientes para entrar en los récords!

Escribe tu nombre en la casilla de abajo y haz clic en Aceptar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NewFolder</name>
    <message>
        <source>Name of the new directory</source>
        <translation>Nombre de la carpeta nueva</translation>
    </message>
    <message>
        <source>Dialog</source>
        <comment>the title of the window that asks for the new directory&apos;s name</comment>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter a name for the directory you would like to create:</source>
        <translation>Escribe el nombre de la carpeta que quieres crear:</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choice holds until the game ends, but it could not be saved: the settings store cannot be written.</source>
        <translation>Tu elección vale hasta que cierres el juego, pero no se ha podido guardar: no se puede escribir en la configuración.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>this user&apos;s share of the disk is used up</source>
        <translation>se ha agotado el espacio en disco asignado a este usuario</translation>
    </message>
    <message>
        <source>access is not allowed</source>
        <translation>no se permite el acceso</translation>
    </message>
    <message>
        <source>the operation is not allowed</source>
        <translation>esta operación no está permitida</translation>
    </message>
    <message>
        <source>the disk can be read but not written</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>something of that name is already there</source>
        <translation>ya hay algo con ese nombre</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la carpeta no está vacía</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>la ruta tiene demasiados enlaces</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>falló la lectura o la escritura en el disco</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>está en uso</translation>
    </message>
    <message>
        <source>it is a program that is running</source>
        <translation>es un programa que se está ejecutando</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>este programa tiene demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>the computer has too many files open</source>
        <translation>hay demasiados archivos abiertos en el equipo</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay suficiente memoria</translation>
    </message>
    <message>
        <source>the two places are on different disks</source>
        <translation>los dos lugares están en discos distintos</translation>
    </message>
    <message>
        <source>the request is not valid</source>
        <translation>la solicitud no es válida</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>line %1: not a manifest of this installer</source>
        <translation>línea %1: no es una lista de este instalador</translation>
    </message>
    <message>
        <source>line %1: an entry without a path</source>
        <translation>línea %1: una entrada sin ruta</translation>
    </message>
    <message>
        <source>line %1: a damaged path</source>
        <translation>línea %1: una ruta dañada</translation>
    </message>
    <message>
        <source>line %1: a menu folder that is not absolute</source>
        <translation>línea %1: una carpeta del menú que no es absoluta</translation>
    </message>
    <message>
        <source>line %1: an unknown entry &quot;%2&quot;</source>
        <translation>línea %1: una entrada desconocida, «%2»</translation>
    </message>
    <message>
        <source>line %1: a path that leaves the installation folder</source>
        <translation>línea %1: una ruta que sale de la carpeta de instalación</translation>
    </message>
    <message>
        <source>Uninstall Brindle 2</source>
        <comment>the title of every message</comment>
        <translation>Desinstalar Brindle 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a path that could not be removed, and the system&apos;s reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No installation of &apos;Brindle 2&apos; was found: its list of installed files, %1, is neither beside this program nor in the folder the settings name.</source>
        <translation>No se ha encontrado ninguna instalación de «Brindle 2»: su lista de archivos instalados, %1, no está junto a este programa ni en la carpeta que indica la configuración.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be read (%2), so nothing was removed.</source>
        <translation>No se puede leer la lista de archivos instalados «%1» (%2), así que no se ha borrado nada.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be used (%2), so nothing was removed.</source>
        <translation>No se puede usar la lista de archivos instalados «%1» (%2), así que no se ha borrado nada.</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;Brindle 2&apos; from &quot;%1&quot;?</source>
        <translation>¿Quieres desinstalar «Brindle 2» de «%1»?</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; is running from &quot;%1&quot;: quit the game first, or it goes on without its files.</source>
        <translation>«Brindle 2» está abierto desde «%1»: cierra antes el juego, o seguirá funcionando sin sus archivos.</translation>
    </message>
    <message>
        <source>Do you want to keep the leader board?

Its scores and names come back when &apos;Brindle 2&apos; is installed again.</source>
        <translation>¿Quieres conservar los récords?

Sus puntos y nombres volverán cuando instales «Brindle 2» de nuevo.</translation>
    </message>
    <message>
        <source>The menu entry and the settings now belong to the installation in &quot;%1&quot; and were kept.</source>
        <translation>La entrada del menú y la configuración ahora son de la instalación de «%1» y se han conservado.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not a folder of its own, and was left alone.</source>
        <translation>La carpeta del menú «%1» que indica la lista de archivos instalados no es una carpeta propia, así que no se ha tocado.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not the game&apos;s own, &quot;%2&quot;, and was left alone.</source>
        <translation>La carpeta del menú «%1» que indica la lista de archivos instalados no es la del juego, «%2», así que no se ha tocado.</translation>
    </message>
    <message>
        <source>The setting %1 in &quot;%2&quot; could not be removed.</source>
        <translation>No se ha podido borrar el ajuste %1 de «%2».</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed.</source>
        <translation>«Brindle 2» se ha desinstalado.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed, except for what follows:
%1</source>
        <translation>«Brindle 2» se ha desinstalado, salvo lo siguiente:
%1</translation>
    </message>
    <message>
        <source>These folders hold files that were not installed, and were kept:%1</source>
        <translation>Estas carpetas tienen archivos que no se instalaron, así que se han conservado:%1</translation>
    </message>
    <message>
        <source>These were changed after the installation, and were kept:%1</source>
        <translation>Esto se cambió después de la instalación, así que se ha conservado:%1</translation>
    </message>
</context>
</TS>
