<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Art</name>
    <message>
        <source>(if you haven&apos;t already, try a higher difficulty level)</source>
        <extracomment>Drawn under &quot;You have completed Brindle 2&quot; on the last banner; suggests playing again at a harder difficulty.</extracomment>
        <translation>(jeśli jeszcze nie, spróbuj wyższej trudności)</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <extracomment>Drawn in capitals on the banner shown when the time for a board runs out.</extracomment>
        <translation>SZKODA!</translation>
    </message>
    <message>
        <source>CLICK HERE TO START!</source>
        <extracomment>Drawn in capitals on the main window&apos;s green start button.</extracomment>
        <translation>KLIKNIJ TUTAJ, ŻEBY ZACZĄĆ!</translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <extracomment>Drawn on the level banner, under the level; clicking it starts the board.</extracomment>
        <translation>Kliknij tutaj, żeby zacząć!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Drawn in capitals on the banner shown when the last life is lost.</extracomment>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <extracomment>Drawn in capitals as the heading of the leader board on the main window.</extracomment>
        <translation>NAJLEPSZE WYNIKI</translation>
    </message>
    <message>
        <source>HIGH-SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s box with the leader board&apos;s best score.</extracomment>
        <translation>NAJLEPSZY WYNIK:</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Drawn in capitals on the level banner, just left of the level and stage number (for example 2.3).</extracomment>
        <translation>POZIOM</translation>
    </message>
    <message>
        <source>LIVES:</source>
        <extracomment>Drawn in capitals over the board&apos;s box that shows how many lives are left.</extracomment>
        <translation>ŻYCIA:</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals on the level banner&apos;s small red button that ends the game.</extracomment>
        <translation>WYJDŹ</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s score box.</extracomment>
        <translation>WYNIK:</translation>
    </message>
    <message>
        <source>THE MEMORY GAME</source>
        <extracomment>Drawn in capitals on a ribbon under the game&apos;s name, on the main window and in the About picture.</extracomment>
        <translation>GRA PAMIĘCIOWA</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <extracomment>Drawn in the About picture, under the game&apos;s name.</extracomment>
        <translation>Dzięki za grę!</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.</extracomment>
        <translation>BRAWO!</translation>
    </message>
    <message>
        <source>You have completed Brindle 2</source>
        <extracomment>Drawn in big letters on the banner shown when the last of the twenty boards is cleared.</extracomment>
        <translation>Udało ci się przejść Brindle 2</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About Brindle</source>
        <translation>O grze Brindle</translation>
    </message>
    <message>
        <source>Brindle 2, the memory game. Thanks for playing!</source>
        <comment>what the picture says</comment>
        <translation>Brindle 2, gra pamięciowa. Dzięki za grę!</translation>
    </message>
    <message>
        <source>Brindle Version %1</source>
        <translation>Brindle, wersja %1</translation>
    </message>
    <message>
        <source>A picture-memory game for your desktop.</source>
        <translation>Gra pamięciowa z obrazkami na twój komputer.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>E-mail the author: %1</source>
        <translation>Napisz do autora: %1</translation>
    </message>
    <message>
        <source>The author&apos;s web page: %1</source>
        <translation>Strona autora: %1</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Board cleared. Bonus %1, score %2.</source>
        <translation>Plansza ukończona! Premia: %1, wynik: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up. %n lives left.</source>
        <translation>
            <numerusform>Koniec czasu! Zostało ci %n życie.</numerusform>
            <numerusform>Koniec czasu! Zostały ci %n życia.</numerusform>
            <numerusform>Koniec czasu! Zostało ci %n żyć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>the words of the banner of a cleared board</comment>
        <translation>Brawo!</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <comment>the words of the banner when the time is up</comment>
        <translation>SZKODA!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <comment>the words of the banner when the last life is lost</comment>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>Well done! You have completed Brindle 2 (if you haven&apos;t already, try a higher difficulty level)</source>
        <comment>the words of the banner after the last board</comment>
        <translation>Brawo! Udało ci się przejść całą grę Brindle 2 (spróbuj teraz większej trudności, jeśli jeszcze jej nie znasz)</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Koniec gry. Wynik końcowy: %1.</translation>
    </message>
    <message>
        <source>You have completed the game. Final score %1.</source>
        <translation>Udało ci się przejść całą grę! Wynik końcowy: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>no time limit</source>
        <translation>bez limitu czasu</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>the box of the score</comment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Lives</source>
        <comment>the box of the lives left</comment>
        <translation>Życia</translation>
    </message>
    <message>
        <source>High score</source>
        <comment>the box of the best score</comment>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>Board %1.%2</source>
        <comment>the level and the board of the level, as 2.3</comment>
        <translation>Plansza %1.%2</translation>
    </message>
    <message>
        <source>No match</source>
        <comment>the two cards turned are not a pair</comment>
        <translation>To nie para</translation>
    </message>
    <message>
        <source>Pair of %1. Score %2</source>
        <comment>%1: what the pair&apos;s pictures show, as &quot;rockets&quot;</comment>
        <translation>Para %1. Wynik: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>the time left on the clock</comment>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>została %n sekunda</numerusform>
            <numerusform>zostały %n sekundy</numerusform>
            <numerusform>zostało %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n lives, %2</source>
        <comment>%2: the time left, as &quot;35 seconds left&quot; or &quot;no time limit&quot;</comment>
        <translation>
            <numerusform>Wynik: %1, %n życie, %2</numerusform>
            <numerusform>Wynik: %1, %n życia, %2</numerusform>
            <numerusform>Wynik: %1, %n żyć, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left</source>
        <comment>the clock, as a screen reader names it</comment>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>The cards face up: the arrows go from card to card, Space turns them all down.</source>
        <translation>Karty odkryte: strzałki przechodzą od karty do karty, a Spacja zakrywa wszystkie.</translation>
    </message>
    <message>
        <source>Timer Error !!</source>
        <comment>the board&apos;s clock cannot be started</comment>
        <translation>Błąd zegara!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the settings store cannot be written.</source>
        <translation>Nie udało się zapisać twojego wyniku: nie można zapisać ustawień.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <comment>%1: the card&apos;s place</comment>
        <translation>Karta %1, zakryta</translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <comment>%1: the card&apos;s place; %2: what its picture shows, as &quot;rocket&quot;</comment>
        <translation>Karta %1, %2</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>blank</source>
        <comment>a card whose picture is missing</comment>
        <translation>pusta</translation>
    </message>
    <message>
        <source>blanks</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pustych kart</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balonik</translation>
    </message>
    <message>
        <source>balloons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>baloników</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>wieloryb</translation>
    </message>
    <message>
        <source>whales</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>wielorybów</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>słonecznik</translation>
    </message>
    <message>
        <source>sunflowers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>słoneczników</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>rakieta</translation>
    </message>
    <message>
        <source>rockets</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>rakiet</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>kaktus</translation>
    </message>
    <message>
        <source>cactuses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>kaktusów</translation>
    </message>
    <message>
        <source>doughnut</source>
        <translation>pączek</translation>
    </message>
    <message>
        <source>doughnuts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pączków</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>słoń</translation>
    </message>
    <message>
        <source>elephants</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>słoni</translation>
    </message>
    <message>
        <source>house</source>
        <translation>domek</translation>
    </message>
    <message>
        <source>houses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>domków</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>gitara</translation>
    </message>
    <message>
        <source>guitars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>gitar</translation>
    </message>
    <message>
        <source>football</source>
        <translation>piłka</translation>
    </message>
    <message>
        <source>footballs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>piłek</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>tęcza</translation>
    </message>
    <message>
        <source>rainbows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tęcz</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>motyl</translation>
    </message>
    <message>
        <source>butterflies</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>motyli</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>lody</translation>
    </message>
    <message>
        <source>ice creams</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>lodów</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>żółw</translation>
    </message>
    <message>
        <source>turtles</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>żółwi</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>parowóz</translation>
    </message>
    <message>
        <source>steam engines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>parowozów</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>grzybek</translation>
    </message>
    <message>
        <source>mushrooms</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>grzybków</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pingwin</translation>
    </message>
    <message>
        <source>penguins</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pingwinów</translation>
    </message>
    <message>
        <source>star</source>
        <translation>gwiazdka</translation>
    </message>
    <message>
        <source>stars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>gwiazdek</translation>
    </message>
    <message>
        <source>red apple</source>
        <translation>czerwone jabłko</translation>
    </message>
    <message>
        <source>red apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>czerwonych jabłek</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>pomidor</translation>
    </message>
    <message>
        <source>tomatoes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pomidorów</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>wiśnie</translation>
    </message>
    <message>
        <source>cherries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>wiśni</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banan</translation>
    </message>
    <message>
        <source>bananas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>bananów</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>cytryna</translation>
    </message>
    <message>
        <source>lemons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>cytryn</translation>
    </message>
    <message>
        <source>ear of corn</source>
        <translation>kolba kukurydzy</translation>
    </message>
    <message>
        <source>ears of corn</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>kolb kukurydzy</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>zielone jabłko</translation>
    </message>
    <message>
        <source>green apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>zielonych jabłek</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>gruszka</translation>
    </message>
    <message>
        <source>pears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>gruszek</translation>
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
        <translation>pomarańcza</translation>
    </message>
    <message>
        <source>oranges</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pomarańczy</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>marchewka</translation>
    </message>
    <message>
        <source>carrots</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>marchewek</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>brzoskwinia</translation>
    </message>
    <message>
        <source>peaches</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>brzoskwiń</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>winogrona</translation>
    </message>
    <message>
        <source>grapes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>winogron</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>bakłażan</translation>
    </message>
    <message>
        <source>aubergines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>bakłażanów</translation>
    </message>
    <message>
        <source>blueberries</source>
        <translation>borówki</translation>
    </message>
    <message>
        <source>blueberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>borówek</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>truskawka</translation>
    </message>
    <message>
        <source>strawberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>truskawek</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>arbuz</translation>
    </message>
    <message>
        <source>watermelons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>arbuzów</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>brokuł</translation>
    </message>
    <message>
        <source>broccoli</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>brokułów</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>dogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>psów</translation>
    </message>
    <message>
        <source>wolf</source>
        <translation>wilk</translation>
    </message>
    <message>
        <source>wolves</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>wilków</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>foxes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>lisów</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>kot</translation>
    </message>
    <message>
        <source>cats</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>kotów</translation>
    </message>
    <message>
        <source>tiger</source>
        <translation>tygrys</translation>
    </message>
    <message>
        <source>tigers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>tygrysów</translation>
    </message>
    <message>
        <source>lion</source>
        <translation>lew</translation>
    </message>
    <message>
        <source>lions</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>lwów</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>myszka</translation>
    </message>
    <message>
        <source>mice</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>myszek</translation>
    </message>
    <message>
        <source>hamster</source>
        <translation>chomik</translation>
    </message>
    <message>
        <source>hamsters</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>chomików</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>królik</translation>
    </message>
    <message>
        <source>rabbits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>królików</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>niedźwiedź</translation>
    </message>
    <message>
        <source>bears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>niedźwiedzi</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>koala</translation>
    </message>
    <message>
        <source>koalas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>koali</translation>
    </message>
    <message>
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message>
        <source>pandas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>pand</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>krowa</translation>
    </message>
    <message>
        <source>cows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>krów</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>świnka</translation>
    </message>
    <message>
        <source>pigs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>świnek</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>żaba</translation>
    </message>
    <message>
        <source>frogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>żab</translation>
    </message>
    <message>
        <source>monkey</source>
        <translation>małpka</translation>
    </message>
    <message>
        <source>monkeys</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>małpek</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>jednorożec</translation>
    </message>
    <message>
        <source>unicorns</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>jednorożców</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>koń</translation>
    </message>
    <message>
        <source>horses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>koni</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>szeroko uśmiechnięta buźka</translation>
    </message>
    <message>
        <source>grinning faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>szeroko uśmiechniętych buziek</translation>
    </message>
    <message>
        <source>beaming face with smiling eyes</source>
        <translation>rozpromieniona buźka z uśmiechniętymi oczami</translation>
    </message>
    <message>
        <source>beaming faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>rozpromienionych buziek z uśmiechniętymi oczami</translation>
    </message>
    <message>
        <source>grinning face with sweat</source>
        <translation>uśmiechnięta buźka z kroplą potu</translation>
    </message>
    <message>
        <source>grinning faces with sweat</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>uśmiechniętych buziek z kroplą potu</translation>
    </message>
    <message>
        <source>slightly smiling face</source>
        <translation>lekko uśmiechnięta buźka</translation>
    </message>
    <message>
        <source>slightly smiling faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>lekko uśmiechniętych buziek</translation>
    </message>
    <message>
        <source>smiling face with smiling eyes</source>
        <translation>uśmiechnięta buźka z wesołymi oczami</translation>
    </message>
    <message>
        <source>smiling faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>uśmiechniętych buziek z wesołymi oczami</translation>
    </message>
    <message>
        <source>smiling face with halo</source>
        <translation>uśmiechnięta buźka z aureolą</translation>
    </message>
    <message>
        <source>smiling faces with halos</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>uśmiechniętych buziek z aureolą</translation>
    </message>
    <message>
        <source>winking face</source>
        <translation>mrugająca buźka</translation>
    </message>
    <message>
        <source>winking faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mrugających buziek</translation>
    </message>
    <message>
        <source>winking face with tongue</source>
        <translation>mrugająca buźka z wystawionym językiem</translation>
    </message>
    <message>
        <source>winking faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>mrugających buziek z wystawionym językiem</translation>
    </message>
    <message>
        <source>face with tongue</source>
        <translation>buźka z wystawionym językiem</translation>
    </message>
    <message>
        <source>faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>buziek z wystawionym językiem</translation>
    </message>
    <message>
        <source>face savouring food</source>
        <translation>buźka oblizująca się</translation>
    </message>
    <message>
        <source>faces savouring food</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>buziek oblizujących się</translation>
    </message>
    <message>
        <source>zany face</source>
        <translation>szalona buźka</translation>
    </message>
    <message>
        <source>zany faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>szalonych buziek</translation>
    </message>
    <message>
        <source>face blowing a kiss</source>
        <translation>buźka przesyłająca buziaka</translation>
    </message>
    <message>
        <source>faces blowing a kiss</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>buziek przesyłających buziaka</translation>
    </message>
    <message>
        <source>smiling face with heart eyes</source>
        <translation>uśmiechnięta buźka z serduszkami w oczach</translation>
    </message>
    <message>
        <source>smiling faces with heart eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>uśmiechniętych buziek z serduszkami w oczach</translation>
    </message>
    <message>
        <source>smiling face with hearts</source>
        <translation>uśmiechnięta buźka otoczona serduszkami</translation>
    </message>
    <message>
        <source>smiling faces with hearts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>uśmiechniętych buziek otoczonych serduszkami</translation>
    </message>
    <message>
        <source>star-struck face</source>
        <translation>buźka z gwiazdkami w oczach</translation>
    </message>
    <message>
        <source>star-struck faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>buziek z gwiazdkami w oczach</translation>
    </message>
    <message>
        <source>smiling face with sunglasses</source>
        <translation>buźka w ciemnych okularach</translation>
    </message>
    <message>
        <source>smiling faces with sunglasses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>buziek w ciemnych okularach</translation>
    </message>
    <message>
        <source>nerd face</source>
        <translation>buźka kujona</translation>
    </message>
    <message>
        <source>nerd faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>buziek kujonów</translation>
    </message>
    <message>
        <source>face with tears of joy</source>
        <translation>buźka płacząca ze śmiechu</translation>
    </message>
    <message>
        <source>faces with tears of joy</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>buziek płaczących ze śmiechu</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wpisz liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after a list of paths cut short</comment>
        <translation>
            <numerusform>… i jeszcze %n.</numerusform>
            <numerusform>… i jeszcze %n.</numerusform>
            <numerusform>… i jeszcze %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>This folder is the destination folder itself</source>
        <comment>why a folder was not copied</comment>
        <translation>To jest sam folder docelowy</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is a link to &quot;%2&quot;: nothing is copied through it into another place.</source>
        <translation>Folder „%1” jest dowiązaniem do „%2”: nic nie jest przez niego kopiowane w inne miejsce.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be filled from &quot;%2&quot;: it lies inside it.</source>
        <translation>Nie można wypełnić folderu „%1” zawartością „%2”: pierwszy leży wewnątrz drugiego.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be copied into &quot;%2&quot;: it lies inside it.</source>
        <translation>Nie można skopiować folderu „%1” do „%2”: pierwszy leży wewnątrz drugiego.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>Nie można odczytać folderu „%1”: %2</translation>
    </message>
    <message>
        <source>The shortcut has no name.</source>
        <translation>Skrót nie ma nazwy.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is not an absolute path of a file.</source>
        <translation>Program „%1” nie jest bezwzględną ścieżką do pliku.</translation>
    </message>
    <message>
        <source>The uninstaller &quot;%1&quot; is not an absolute path.</source>
        <translation>Deinstalator „%1” nie jest ścieżką bezwzględną.</translation>
    </message>
    <message>
        <source>A name or path of the shortcut is not valid UTF-8 text or holds control characters.</source>
        <translation>Nazwa lub ścieżka skrótu nie jest poprawnym tekstem UTF-8 albo zawiera znaki sterujące.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <comment>why a file was not read</comment>
        <translation>
            <numerusform>jest większy niż %n bajt</numerusform>
            <numerusform>jest większy niż %n bajty</numerusform>
            <numerusform>jest większy niż %n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <comment>why a file was not read</comment>
        <translation>to dowiązanie, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>why a file was not read</comment>
        <translation>to nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>File System</source>
        <translation>System plików</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>%1 collapsed</source>
        <comment>a branch of the tree closed</comment>
        <translation>%1, zwinięty</translation>
    </message>
    <message>
        <source>%1 expanded, no drives</source>
        <translation>%1, rozwinięty, brak dysków</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n drives</source>
        <translation>
            <numerusform>%1, rozwinięty, %n dysk</numerusform>
            <numerusform>%1, rozwinięty, %n dyski</numerusform>
            <numerusform>%1, rozwinięty, %n dysków</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 expanded, no folders</source>
        <translation>%1, rozwinięty, brak folderów</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n folders</source>
        <translation>
            <numerusform>%1, rozwinięty, %n folder</numerusform>
            <numerusform>%1, rozwinięty, %n foldery</numerusform>
            <numerusform>%1, rozwinięty, %n folderów</numerusform>
        </translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>what a screen reader calls the tree</comment>
        <translation>Foldery</translation>
    </message>
</context>
<context>
    <name>GameData</name>
    <message>
        <source>These card pictures are missing or cannot be shown, so their cards show blank faces; the pairs can still be found by their places:%1

Installing the game again brings them back.</source>
        <comment>%1: the pictures&apos; files, each on a line of its own</comment>
        <translation>Brakuje tych obrazków kart albo nie da się ich pokazać, więc te karty są puste; pary nadal można znaleźć po ich miejscach:%1

Ponowna instalacja gry przywróci obrazki.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds were not found. It looked for the folders &quot;images&quot; and &quot;Sounds&quot; in:
%1

The cards will show blank faces and the game will be silent.</source>
        <comment>%1: the folders, each on a line of its own; &quot;images&quot; and &quot;Sounds&quot; are the folders&apos; names, never translated</comment>
        <translation>Nie znaleziono obrazków ani dźwięków gry. Gra szukała folderów „images” i „Sounds” w:
%1

Karty będą puste, a gra będzie cicha.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after the files that failed</comment>
        <translation>
            <numerusform>… i jeszcze %n.</numerusform>
            <numerusform>… i jeszcze %n.</numerusform>
            <numerusform>… i jeszcze %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Nie można utworzyć folderu „%1”: %2.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Nie można utworzyć folderu menu „%1”: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s files cannot be read from the folder &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać plików gry z folderu „%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds none of the game&apos;s files.</source>
        <translation>Folder „%1” nie zawiera żadnych plików gry.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Nie można odczytać pliku „%1”: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: %2.</source>
        <translation>Nie można użyć folderu „%1”: %2.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder &quot;%1&quot;.</source>
        <translation>W folderze „%1” nie można nic zapisać.</translation>
    </message>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 MB are needed and %3 MB are free.</source>
        <translation>Za mało wolnego miejsca w „%1”: potrzeba %2 MB, a wolne jest %3 MB.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; of an earlier installation cannot be read: %2.</source>
        <translation>Nie można odczytać listy zainstalowanych plików „%1” z wcześniejszej instalacji: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds files of the game&apos;s names that it did not install: they were kept, and nothing was installed.</source>
        <translation>Folder „%1” zawiera pliki o nazwach plików gry, których instalator tam nie umieścił: zostały zachowane i niczego nie zainstalowano.</translation>
    </message>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.</source>
        <translation>Nie udało się zapisać ustawień w „%1”.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be copied: %2.</source>
        <translation>Nie udało się skopiować pliku „%1”: %2.</translation>
    </message>
    <message>
        <source>The menu entry &quot;%1&quot; cannot be written: %2.</source>
        <translation>Nie można zapisać pozycji w menu „%1”: %2.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be written: %2.</source>
        <translation>Nie można zapisać listy zainstalowanych plików „%1”: %2.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; could not be installed.

%1</source>
        <translation>Nie udało się zainstalować gry „Brindle 2”.

%1</translation>
    </message>
    <message>
        <source>Nothing selected !</source>
        <translation>Nic nie wybrano!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit set-up ?</source>
        <translation>Na pewno chcesz wyjść z instalatora?</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>the title of the question whether to leave</comment>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Install to %1?</source>
        <translation>Zainstalować w %1?</translation>
    </message>
    <message>
        <source>Install to</source>
        <comment>the title of the question whether to install there</comment>
        <translation>Miejsce instalacji</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalowanie…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds files of the game&apos;s names that it did not install:%2

Do you want to replace them with the game&apos;s?</source>
        <translation>Folder „%1” zawiera już pliki o nazwach plików gry, których instalator tam nie umieścił:%2

Czy zastąpić je plikami gry?</translation>
    </message>
    <message>
        <source>Please select a Drive/folder (above) where you want &apos;Brindle 2&apos; to be installed.
When you are happy with your selection press &apos;Install&apos;.</source>
        <translation>Wybierz powyżej dysk lub folder, w którym chcesz zainstalować grę „Brindle 2”.
Gdy wybór będzie gotowy, kliknij „ZAINSTALUJ”.</translation>
    </message>
    <message>
        <source>Thank you for installing &apos;Brindle&apos;.

Goto Start menu -&gt; Brindle 2 -&gt; Brindle2 to start playing !</source>
        <translation>Dzięki za zainstalowanie gry „Brindle”.

Otwórz menu Start -&gt; Brindle 2 -&gt; Brindle2, żeby zacząć grać!</translation>
    </message>
    <message>
        <source>Brindle 2 (by the Brindle authors) - Installer</source>
        <translation>Brindle 2 (od autorów Brindle) - Instalator</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <comment>button</comment>
        <translation>ZAINSTALUJ</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <comment>button</comment>
        <translation>Utwórz folder</translation>
    </message>
</context>
<context>
    <name>LevelBanner</name>
    <message>
        <source>Level %1.%2: click or press Space to start, Q to quit</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>Poziom %1.%2: kliknij lub naciśnij Spację, żeby zacząć, Q, żeby wyjść</translation>
    </message>
    <message numerus="yes">
        <source>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>
            <numerusform>Poziom %1.%2. Wynik: %3, %n życie. Spacja – start, Q – wyjście.</numerusform>
            <numerusform>Poziom %1.%2. Wynik: %3, %n życia. Spacja – start, Q – wyjście.</numerusform>
            <numerusform>Poziom %1.%2. Wynik: %3, %n żyć. Spacja – start, Q – wyjście.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <translation>Kliknij tutaj, żeby zacząć!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>WYJDŹ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle - The memory game</source>
        <translation>Brindle - Gra pamięciowa</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Zacznij grę</translation>
    </message>
    <message>
        <source>Brindle</source>
        <comment>the game&apos;s name, as the caption of its messages</comment>
        <translation>Brindle</translation>
    </message>
    <message>
        <source>Press Space to start a game. On a board, the arrow keys move between the cards and Space turns one over. M turns the sound off or on; F10 opens the menu, where Options, Take your time stops the clock.</source>
        <comment>Options and Take your time: the menu&apos;s words</comment>
        <translation>Naciśnij Spację, żeby zacząć grę. Na planszy strzałki przenoszą między kartami, a Spacja odwraca kartę. M wyłącza lub włącza dźwięk; F10 otwiera menu: w Opcjach „Bez pośpiechu” zatrzymuje zegar.</translation>
    </message>
    <message>
        <source>Do you want to quit ?</source>
        <translation>Chcesz wyjść?</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>the caption of the question whether to quit</comment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>no name</source>
        <comment>a place of the leader board no one holds</comment>
        <translation>bez imienia</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <comment>a place of the leader board: its number, the name and the score</comment>
        <translation>%1. miejsce: %2, %3</translation>
    </message>
    <message>
        <source>Place %1 score</source>
        <translation>Wynik, %1. miejsce</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>difficulty</comment>
        <translation>Bardzo łatwy</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>difficulty</comment>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>difficulty</comment>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>difficulty</comment>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Hardest</source>
        <comment>difficulty</comment>
        <translation>Bardzo trudny</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>turns every sound on or off; ticked while on</comment>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>boards without a clock that runs out</comment>
        <translation>Bez pośpiechu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s own language</comment>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>How to play...</source>
        <translation>Jak grać…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O grze…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;About Brindle...</source>
        <translation>&amp;O grze Brindle…</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Your score of %1 earns a place on the leader board. Type your name.</source>
        <translation>Twój wynik %1 trafia na listę najlepszych wyników. Wpisz swoje imię.</translation>
    </message>
    <message>
        <source>Well done!

You have scored enough points to get on the leader board!

Please enter your name in the box below and click OK.</source>
        <translation>Brawo!

Masz tyle punktów, że trafiasz na listę najlepszych wyników!

Wpisz swoje imię w polu poniżej i kliknij OK.</translation>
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
        <translation>Nazwa nowego folderu</translation>
    </message>
    <message>
        <source>Dialog</source>
        <comment>the title of the window that asks for the new directory&apos;s name</comment>
        <translation>Utwórz folder</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please enter a name for the directory you would like to create:</source>
        <translation>Wpisz nazwę folderu, który chcesz utworzyć:</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choice holds until the game ends, but it could not be saved: the settings store cannot be written.</source>
        <translation>Twój wybór działa do zamknięcia gry, ale nie udało się go zapisać: nie można zapisać ustawień.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>this user&apos;s share of the disk is used up</source>
        <translation>wyczerpał się limit miejsca na dysku dla tego użytkownika</translation>
    </message>
    <message>
        <source>access is not allowed</source>
        <translation>brak dostępu</translation>
    </message>
    <message>
        <source>the operation is not allowed</source>
        <translation>ta operacja jest niedozwolona</translation>
    </message>
    <message>
        <source>the disk can be read but not written</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>something of that name is already there</source>
        <translation>coś o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>folder nie jest pusty</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>ścieżka zawiera zbyt wiele dowiązań</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>odczyt lub zapis na dysku się nie powiódł</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>jest w użyciu</translation>
    </message>
    <message>
        <source>it is a program that is running</source>
        <translation>to program, który jest uruchomiony</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>ten program ma otwartych zbyt wiele plików</translation>
    </message>
    <message>
        <source>the computer has too many files open</source>
        <translation>na komputerze jest otwartych zbyt wiele plików</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>the two places are on different disks</source>
        <translation>te dwa miejsca są na różnych dyskach</translation>
    </message>
    <message>
        <source>the request is not valid</source>
        <translation>żądanie jest nieprawidłowe</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>line %1: not a manifest of this installer</source>
        <translation>wiersz %1: to nie jest lista tego instalatora</translation>
    </message>
    <message>
        <source>line %1: an entry without a path</source>
        <translation>wiersz %1: wpis bez ścieżki</translation>
    </message>
    <message>
        <source>line %1: a damaged path</source>
        <translation>wiersz %1: uszkodzona ścieżka</translation>
    </message>
    <message>
        <source>line %1: a menu folder that is not absolute</source>
        <translation>wiersz %1: folder menu, który nie jest bezwzględny</translation>
    </message>
    <message>
        <source>line %1: an unknown entry &quot;%2&quot;</source>
        <translation>wiersz %1: nieznany wpis „%2”</translation>
    </message>
    <message>
        <source>line %1: a path that leaves the installation folder</source>
        <translation>wiersz %1: ścieżka wychodząca poza folder instalacji</translation>
    </message>
    <message>
        <source>Uninstall Brindle 2</source>
        <comment>the title of every message</comment>
        <translation>Odinstaluj Brindle 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a path that could not be removed, and the system&apos;s reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No installation of &apos;Brindle 2&apos; was found: its list of installed files, %1, is neither beside this program nor in the folder the settings name.</source>
        <translation>Nie znaleziono instalacji gry „Brindle 2”: jej listy zainstalowanych plików, %1, nie ma ani obok tego programu, ani w folderze wskazanym w ustawieniach.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be read (%2), so nothing was removed.</source>
        <translation>Nie można odczytać listy zainstalowanych plików „%1” (%2), więc niczego nie usunięto.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be used (%2), so nothing was removed.</source>
        <translation>Nie można użyć listy zainstalowanych plików „%1” (%2), więc niczego nie usunięto.</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;Brindle 2&apos; from &quot;%1&quot;?</source>
        <translation>Czy odinstalować grę „Brindle 2” z „%1”?</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; is running from &quot;%1&quot;: quit the game first, or it goes on without its files.</source>
        <translation>Gra „Brindle 2” działa z „%1”: najpierw ją zamknij, bo inaczej zostanie bez swoich plików.</translation>
    </message>
    <message>
        <source>Do you want to keep the leader board?

Its scores and names come back when &apos;Brindle 2&apos; is installed again.</source>
        <translation>Zachować najlepsze wyniki?

Wyniki i imiona wrócą, gdy gra „Brindle 2” zostanie ponownie zainstalowana.</translation>
    </message>
    <message>
        <source>The menu entry and the settings now belong to the installation in &quot;%1&quot; and were kept.</source>
        <translation>Pozycja w menu i ustawienia należą teraz do instalacji w „%1” i zostały zachowane.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not a folder of its own, and was left alone.</source>
        <translation>Folder menu „%1” wskazany na liście zainstalowanych plików nie jest osobnym folderem, więc pozostał nietknięty.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not the game&apos;s own, &quot;%2&quot;, and was left alone.</source>
        <translation>Folder menu „%1” wskazany na liście zainstalowanych plików nie jest folderem gry („%2”), więc pozostał nietknięty.</translation>
    </message>
    <message>
        <source>The setting %1 in &quot;%2&quot; could not be removed.</source>
        <translation>Nie udało się usunąć ustawienia %1 w „%2”.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed.</source>
        <translation>Gra „Brindle 2” została odinstalowana.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed, except for what follows:
%1</source>
        <translation>Gra „Brindle 2” została odinstalowana, z wyjątkiem tego:
%1</translation>
    </message>
    <message>
        <source>These folders hold files that were not installed, and were kept:%1</source>
        <translation>Te foldery zawierają pliki, które nie zostały zainstalowane, więc je zachowano:%1</translation>
    </message>
    <message>
        <source>These were changed after the installation, and were kept:%1</source>
        <translation>Te elementy zmieniono po instalacji, więc je zachowano:%1</translation>
    </message>
</context>
</TS>
