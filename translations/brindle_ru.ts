<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Art</name>
    <message>
        <source>(if you haven&apos;t already, try a higher difficulty level)</source>
        <extracomment>Drawn under &quot;You have completed Brindle 2&quot; on the last banner; suggests playing again at a harder difficulty.</extracomment>
        <translation>(теперь можно попробовать сложность повыше)</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <extracomment>Drawn in capitals on the banner shown when the time for a board runs out.</extracomment>
        <translation>НЕ ПОВЕЗЛО!</translation>
    </message>
    <message>
        <source>CLICK HERE TO START!</source>
        <extracomment>Drawn in capitals on the main window&apos;s green start button.</extracomment>
        <translation>НАЖМИ ЗДЕСЬ, ЧТОБЫ НАЧАТЬ!</translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <extracomment>Drawn on the level banner, under the level; clicking it starts the board.</extracomment>
        <translation>Нажми здесь, чтобы начать!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Drawn in capitals on the banner shown when the last life is lost.</extracomment>
        <translation>КОНЕЦ ИГРЫ</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <extracomment>Drawn in capitals as the heading of the leader board on the main window.</extracomment>
        <translation>РЕКОРДЫ</translation>
    </message>
    <message>
        <source>HIGH-SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s box with the leader board&apos;s best score.</extracomment>
        <translation>РЕКОРД:</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Drawn in capitals on the level banner, just left of the level and stage number (for example 2.3).</extracomment>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <source>LIVES:</source>
        <extracomment>Drawn in capitals over the board&apos;s box that shows how many lives are left.</extracomment>
        <translation>ЖИЗНИ:</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals on the level banner&apos;s small red button that ends the game.</extracomment>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s score box.</extracomment>
        <translation>ОЧКИ:</translation>
    </message>
    <message>
        <source>THE MEMORY GAME</source>
        <extracomment>Drawn in capitals on a ribbon under the game&apos;s name, on the main window and in the About picture.</extracomment>
        <translation>ИГРА НА ПАМЯТЬ</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <extracomment>Drawn in the About picture, under the game&apos;s name.</extracomment>
        <translation>Спасибо за игру!</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.</extracomment>
        <translation>МОЛОДЕЦ!</translation>
    </message>
    <message>
        <source>You have completed Brindle 2</source>
        <extracomment>Drawn in big letters on the banner shown when the last of the twenty boards is cleared.</extracomment>
        <translation>Вся игра Brindle 2 пройдена</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About Brindle</source>
        <translation>Об игре Brindle</translation>
    </message>
    <message>
        <source>Brindle 2, the memory game. Thanks for playing!</source>
        <comment>what the picture says</comment>
        <translation>Brindle 2 — игра на память. Спасибо, что играешь!</translation>
    </message>
    <message>
        <source>Brindle Version %1</source>
        <translation>Brindle, версия %1</translation>
    </message>
    <message>
        <source>A picture-memory game for your desktop.</source>
        <translation>Игра на память с картинками для твоего компьютера.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>E-mail the author: %1</source>
        <translation>Написать автору: %1</translation>
    </message>
    <message>
        <source>The author&apos;s web page: %1</source>
        <translation>Сайт автора: %1</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Board cleared. Bonus %1, score %2.</source>
        <translation>Поле пройдено! Бонус: %1, очки: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up. %n lives left.</source>
        <translation>
            <numerusform>Время вышло! Осталась %n жизнь.</numerusform>
            <numerusform>Время вышло! Осталось %n жизни.</numerusform>
            <numerusform>Время вышло! Осталось %n жизней.</numerusform>
        </translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>the words of the banner of a cleared board</comment>
        <translation>Молодец!</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <comment>the words of the banner when the time is up</comment>
        <translation>НЕ ПОВЕЗЛО!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <comment>the words of the banner when the last life is lost</comment>
        <translation>ИГРА ОКОНЧЕНА</translation>
    </message>
    <message>
        <source>Well done! You have completed Brindle 2 (if you haven&apos;t already, try a higher difficulty level)</source>
        <comment>the words of the banner after the last board</comment>
        <translation>Молодец! Вся игра Brindle 2 пройдена! (Попробуй теперь сложность повыше.)</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>Игра окончена. Всего очков: %1.</translation>
    </message>
    <message>
        <source>You have completed the game. Final score %1.</source>
        <translation>Ура! Вся игра пройдена! Всего очков: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>no time limit</source>
        <translation>без ограничения времени</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>the box of the score</comment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Lives</source>
        <comment>the box of the lives left</comment>
        <translation>Жизни</translation>
    </message>
    <message>
        <source>High score</source>
        <comment>the box of the best score</comment>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Board %1.%2</source>
        <comment>the level and the board of the level, as 2.3</comment>
        <translation>Поле %1.%2</translation>
    </message>
    <message>
        <source>No match</source>
        <comment>the two cards turned are not a pair</comment>
        <translation>Не пара</translation>
    </message>
    <message>
        <source>Pair of %1. Score %2</source>
        <comment>%1: what the pair&apos;s pictures show, as &quot;rockets&quot;</comment>
        <translation>Пара %1. Очки: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>the time left on the clock</comment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>осталась %n секунда</numerusform>
            <numerusform>осталось %n секунды</numerusform>
            <numerusform>осталось %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n lives, %2</source>
        <comment>%2: the time left, as &quot;35 seconds left&quot; or &quot;no time limit&quot;</comment>
        <translation>
            <numerusform>Очки: %1, %n жизнь, %2</numerusform>
            <numerusform>Очки: %1, %n жизни, %2</numerusform>
            <numerusform>Очки: %1, %n жизней, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left</source>
        <comment>the clock, as a screen reader names it</comment>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>The cards face up: the arrows go from card to card, Space turns them all down.</source>
        <translation>Карточки открыты: стрелки переходят от карточки к карточке, пробел закрывает все.</translation>
    </message>
    <message>
        <source>Timer Error !!</source>
        <comment>the board&apos;s clock cannot be started</comment>
        <translation>Часы не запускаются!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the settings store cannot be written.</source>
        <translation>Не удалось сохранить очки: настройки не получается записать.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <comment>%1: the card&apos;s place</comment>
        <translation>Карточка %1, закрыта</translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <comment>%1: the card&apos;s place; %2: what its picture shows, as &quot;rocket&quot;</comment>
        <translation>Карточка %1, %2</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>blank</source>
        <comment>a card whose picture is missing</comment>
        <translation>пустая</translation>
    </message>
    <message>
        <source>blanks</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>пустых карточек</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>воздушный шарик</translation>
    </message>
    <message>
        <source>balloons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>воздушных шариков</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>кит</translation>
    </message>
    <message>
        <source>whales</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>китов</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>подсолнух</translation>
    </message>
    <message>
        <source>sunflowers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>подсолнухов</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>ракета</translation>
    </message>
    <message>
        <source>rockets</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ракет</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>кактус</translation>
    </message>
    <message>
        <source>cactuses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>кактусов</translation>
    </message>
    <message>
        <source>doughnut</source>
        <translation>пончик</translation>
    </message>
    <message>
        <source>doughnuts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>пончиков</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>слон</translation>
    </message>
    <message>
        <source>elephants</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>слонов</translation>
    </message>
    <message>
        <source>house</source>
        <translation>домик</translation>
    </message>
    <message>
        <source>houses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>домиков</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>гитара</translation>
    </message>
    <message>
        <source>guitars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>гитар</translation>
    </message>
    <message>
        <source>football</source>
        <translation>футбольный мяч</translation>
    </message>
    <message>
        <source>footballs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>футбольных мячей</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>радуга</translation>
    </message>
    <message>
        <source>rainbows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>радуг</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>бабочка</translation>
    </message>
    <message>
        <source>butterflies</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>бабочек</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>мороженое</translation>
    </message>
    <message>
        <source>ice creams</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>мороженых</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>черепаха</translation>
    </message>
    <message>
        <source>turtles</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>черепах</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>паровоз</translation>
    </message>
    <message>
        <source>steam engines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>паровозов</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>гриб</translation>
    </message>
    <message>
        <source>mushrooms</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>грибов</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>пингвин</translation>
    </message>
    <message>
        <source>penguins</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>пингвинов</translation>
    </message>
    <message>
        <source>star</source>
        <translation>звезда</translation>
    </message>
    <message>
        <source>stars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>звёзд</translation>
    </message>
    <message>
        <source>red apple</source>
        <translation>красное яблоко</translation>
    </message>
    <message>
        <source>red apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>красных яблок</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>помидор</translation>
    </message>
    <message>
        <source>tomatoes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>помидоров</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>вишенки</translation>
    </message>
    <message>
        <source>cherries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>вишенок</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>банан</translation>
    </message>
    <message>
        <source>bananas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>бананов</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>лимон</translation>
    </message>
    <message>
        <source>lemons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>лимонов</translation>
    </message>
    <message>
        <source>ear of corn</source>
        <translation>кукурузный початок</translation>
    </message>
    <message>
        <source>ears of corn</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>кукурузных початков</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>зелёное яблоко</translation>
    </message>
    <message>
        <source>green apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>зелёных яблок</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>груша</translation>
    </message>
    <message>
        <source>pears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>груш</translation>
    </message>
    <message>
        <source>kiwi fruit</source>
        <translation>киви</translation>
    </message>
    <message>
        <source>kiwi fruits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>киви</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>апельсин</translation>
    </message>
    <message>
        <source>oranges</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>апельсинов</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>морковка</translation>
    </message>
    <message>
        <source>carrots</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>морковок</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>персик</translation>
    </message>
    <message>
        <source>peaches</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>персиков</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>виноград</translation>
    </message>
    <message>
        <source>grapes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>гроздей винограда</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>баклажан</translation>
    </message>
    <message>
        <source>aubergines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>баклажанов</translation>
    </message>
    <message>
        <source>blueberries</source>
        <translation>черника</translation>
    </message>
    <message>
        <source>blueberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>ягодок черники</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>клубничка</translation>
    </message>
    <message>
        <source>strawberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>клубничек</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>арбуз</translation>
    </message>
    <message>
        <source>watermelons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>арбузов</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>брокколи</translation>
    </message>
    <message>
        <source>broccoli</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>брокколи</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>собака</translation>
    </message>
    <message>
        <source>dogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>собак</translation>
    </message>
    <message>
        <source>wolf</source>
        <translation>волк</translation>
    </message>
    <message>
        <source>wolves</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>волков</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>лиса</translation>
    </message>
    <message>
        <source>foxes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>лис</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>кошка</translation>
    </message>
    <message>
        <source>cats</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>кошек</translation>
    </message>
    <message>
        <source>tiger</source>
        <translation>тигр</translation>
    </message>
    <message>
        <source>tigers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>тигров</translation>
    </message>
    <message>
        <source>lion</source>
        <translation>лев</translation>
    </message>
    <message>
        <source>lions</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>львов</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>мышка</translation>
    </message>
    <message>
        <source>mice</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>мышек</translation>
    </message>
    <message>
        <source>hamster</source>
        <translation>хомяк</translation>
    </message>
    <message>
        <source>hamsters</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>хомяков</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>кролик</translation>
    </message>
    <message>
        <source>rabbits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>кроликов</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>медведь</translation>
    </message>
    <message>
        <source>bears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>медведей</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>коала</translation>
    </message>
    <message>
        <source>koalas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>коал</translation>
    </message>
    <message>
        <source>panda</source>
        <translation>панда</translation>
    </message>
    <message>
        <source>pandas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>панд</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>корова</translation>
    </message>
    <message>
        <source>cows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>коров</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>свинка</translation>
    </message>
    <message>
        <source>pigs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>свинок</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>лягушка</translation>
    </message>
    <message>
        <source>frogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>лягушек</translation>
    </message>
    <message>
        <source>monkey</source>
        <translation>обезьянка</translation>
    </message>
    <message>
        <source>monkeys</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>обезьянок</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>единорог</translation>
    </message>
    <message>
        <source>unicorns</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>единорогов</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>лошадка</translation>
    </message>
    <message>
        <source>horses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>лошадок</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>смайлик с широкой улыбкой</translation>
    </message>
    <message>
        <source>grinning faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с широкой улыбкой</translation>
    </message>
    <message>
        <source>beaming face with smiling eyes</source>
        <translation>сияющий смайлик</translation>
    </message>
    <message>
        <source>beaming faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>сияющих смайликов</translation>
    </message>
    <message>
        <source>grinning face with sweat</source>
        <translation>смайлик с капелькой пота</translation>
    </message>
    <message>
        <source>grinning faces with sweat</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с капелькой пота</translation>
    </message>
    <message>
        <source>slightly smiling face</source>
        <translation>чуть улыбающийся смайлик</translation>
    </message>
    <message>
        <source>slightly smiling faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>чуть улыбающихся смайликов</translation>
    </message>
    <message>
        <source>smiling face with smiling eyes</source>
        <translation>смайлик с улыбающимися глазами</translation>
    </message>
    <message>
        <source>smiling faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с улыбающимися глазами</translation>
    </message>
    <message>
        <source>smiling face with halo</source>
        <translation>смайлик с нимбом</translation>
    </message>
    <message>
        <source>smiling faces with halos</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с нимбом</translation>
    </message>
    <message>
        <source>winking face</source>
        <translation>подмигивающий смайлик</translation>
    </message>
    <message>
        <source>winking faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>подмигивающих смайликов</translation>
    </message>
    <message>
        <source>winking face with tongue</source>
        <translation>подмигивающий смайлик с языком</translation>
    </message>
    <message>
        <source>winking faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>подмигивающих смайликов с языком</translation>
    </message>
    <message>
        <source>face with tongue</source>
        <translation>смайлик с языком</translation>
    </message>
    <message>
        <source>faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с языком</translation>
    </message>
    <message>
        <source>face savouring food</source>
        <translation>облизывающийся смайлик</translation>
    </message>
    <message>
        <source>faces savouring food</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>облизывающихся смайликов</translation>
    </message>
    <message>
        <source>zany face</source>
        <translation>дурашливый смайлик</translation>
    </message>
    <message>
        <source>zany faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>дурашливых смайликов</translation>
    </message>
    <message>
        <source>face blowing a kiss</source>
        <translation>смайлик с воздушным поцелуем</translation>
    </message>
    <message>
        <source>faces blowing a kiss</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с воздушным поцелуем</translation>
    </message>
    <message>
        <source>smiling face with heart eyes</source>
        <translation>смайлик с глазами-сердечками</translation>
    </message>
    <message>
        <source>smiling faces with heart eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с глазами-сердечками</translation>
    </message>
    <message>
        <source>smiling face with hearts</source>
        <translation>смайлик с сердечками</translation>
    </message>
    <message>
        <source>smiling faces with hearts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с сердечками</translation>
    </message>
    <message>
        <source>star-struck face</source>
        <translation>смайлик с глазами-звёздочками</translation>
    </message>
    <message>
        <source>star-struck faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов с глазами-звёздочками</translation>
    </message>
    <message>
        <source>smiling face with sunglasses</source>
        <translation>смайлик в тёмных очках</translation>
    </message>
    <message>
        <source>smiling faces with sunglasses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов в тёмных очках</translation>
    </message>
    <message>
        <source>nerd face</source>
        <translation>смайлик-отличник</translation>
    </message>
    <message>
        <source>nerd faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов-отличников</translation>
    </message>
    <message>
        <source>face with tears of joy</source>
        <translation>смайлик со слезами радости</translation>
    </message>
    <message>
        <source>faces with tears of joy</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>смайликов со слезами радости</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введи целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введи целое число от %1 до %2.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after a list of paths cut short</comment>
        <translation>
            <numerusform>… и ещё %n.</numerusform>
            <numerusform>… и ещё %n.</numerusform>
            <numerusform>… и ещё %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>This folder is the destination folder itself</source>
        <comment>why a folder was not copied</comment>
        <translation>Эта папка и есть папка назначения</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is a link to &quot;%2&quot;: nothing is copied through it into another place.</source>
        <translation>Папка «%1» — ссылка на «%2»: через неё ничего не копируется в другое место.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be filled from &quot;%2&quot;: it lies inside it.</source>
        <translation>Папку «%1» нельзя заполнить из «%2»: она лежит внутри неё.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be copied into &quot;%2&quot;: it lies inside it.</source>
        <translation>Папку «%1» нельзя скопировать в «%2»: она лежит внутри неё.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удаётся прочитать папку «%1»: %2</translation>
    </message>
    <message>
        <source>The shortcut has no name.</source>
        <translation>У ярлыка нет имени.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is not an absolute path of a file.</source>
        <translation>Программа «%1» указана не абсолютным путём к файлу.</translation>
    </message>
    <message>
        <source>The uninstaller &quot;%1&quot; is not an absolute path.</source>
        <translation>Путь к программе удаления «%1» не абсолютный.</translation>
    </message>
    <message>
        <source>A name or path of the shortcut is not valid UTF-8 text or holds control characters.</source>
        <translation>Имя или путь ярлыка — не текст в UTF-8 или содержит управляющие символы.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <comment>why a file was not read</comment>
        <translation>
            <numerusform>он больше %n байта</numerusform>
            <numerusform>он больше %n байт</numerusform>
            <numerusform>он больше %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <comment>why a file was not read</comment>
        <translation>это ссылка, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>why a file was not read</comment>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>File System</source>
        <translation>Файловая система</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>%1 collapsed</source>
        <comment>a branch of the tree closed</comment>
        <translation>%1: свёрнуто</translation>
    </message>
    <message>
        <source>%1 expanded, no drives</source>
        <translation>%1: развёрнуто, дисков нет</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n drives</source>
        <translation>
            <numerusform>%1: развёрнуто, %n диск</numerusform>
            <numerusform>%1: развёрнуто, %n диска</numerusform>
            <numerusform>%1: развёрнуто, %n дисков</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 expanded, no folders</source>
        <translation>%1: развёрнуто, папок нет</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n folders</source>
        <translation>
            <numerusform>%1: развёрнуто, %n папка</numerusform>
            <numerusform>%1: развёрнуто, %n папки</numerusform>
            <numerusform>%1: развёрнуто, %n папок</numerusform>
        </translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>what a screen reader calls the tree</comment>
        <translation>Папки</translation>
    </message>
</context>
<context>
    <name>GameData</name>
    <message>
        <source>These card pictures are missing or cannot be shown, so their cards show blank faces; the pairs can still be found by their places:%1

Installing the game again brings them back.</source>
        <comment>%1: the pictures&apos; files, each on a line of its own</comment>
        <translation>Этих картинок нет или их не удаётся показать, поэтому их карточки пустые; пары всё равно можно найти по местам:%1

Чтобы вернуть картинки, установи игру заново.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds were not found. It looked for the folders &quot;images&quot; and &quot;Sounds&quot; in:
%1

The cards will show blank faces and the game will be silent.</source>
        <comment>%1: the folders, each on a line of its own; &quot;images&quot; and &quot;Sounds&quot; are the folders&apos; names, never translated</comment>
        <translation>Картинки и звуки игры не найдены. Игра искала папки «images» и «Sounds» здесь:
%1

Карточки будут пустыми, а звука не будет.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after the files that failed</comment>
        <translation>
            <numerusform>… и ещё %n.</numerusform>
            <numerusform>… и ещё %n.</numerusform>
            <numerusform>… и ещё %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Не удаётся создать папку «%1»: %2.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Не удаётся создать папку меню «%1»: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s files cannot be read from the folder &quot;%1&quot;: %2.</source>
        <translation>Не удаётся прочитать файлы игры из папки «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds none of the game&apos;s files.</source>
        <translation>В папке «%1» нет ни одного файла игры.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Не удаётся прочитать файл «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: %2.</source>
        <translation>Папку «%1» нельзя использовать: %2.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder &quot;%1&quot;.</source>
        <translation>В папку «%1» ничего нельзя записать.</translation>
    </message>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 MB are needed and %3 MB are free.</source>
        <translation>В «%1» не хватает места: нужно %2 МБ, а свободно %3 МБ.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; of an earlier installation cannot be read: %2.</source>
        <translation>Не удаётся прочитать список установленных файлов «%1» от прошлой установки: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds files of the game&apos;s names that it did not install: they were kept, and nothing was installed.</source>
        <translation>В папке «%1» есть файлы с именами файлов игры, поставленные не этой программой: они сохранены, ничего не установлено.</translation>
    </message>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.</source>
        <translation>Не удалось записать настройки в «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be copied: %2.</source>
        <translation>Не удалось скопировать файл «%1»: %2.</translation>
    </message>
    <message>
        <source>The menu entry &quot;%1&quot; cannot be written: %2.</source>
        <translation>Не удаётся записать пункт меню «%1»: %2.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be written: %2.</source>
        <translation>Не удаётся записать список установленных файлов «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; could not be installed.

%1</source>
        <translation>Не удалось установить «Brindle 2».

%1</translation>
    </message>
    <message>
        <source>Nothing selected !</source>
        <translation>Ничего не выбрано!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit set-up ?</source>
        <translation>Точно выйти из программы установки?</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>the title of the question whether to leave</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Install to %1?</source>
        <translation>Установить в %1?</translation>
    </message>
    <message>
        <source>Install to</source>
        <comment>the title of the question whether to install there</comment>
        <translation>Место установки</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Установка…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds files of the game&apos;s names that it did not install:%2

Do you want to replace them with the game&apos;s?</source>
        <translation>В папке «%1» уже есть файлы с именами файлов игры, поставленные не этой программой:%2

Заменить их файлами игры?</translation>
    </message>
    <message>
        <source>Please select a Drive/folder (above) where you want &apos;Brindle 2&apos; to be installed.
When you are happy with your selection press &apos;Install&apos;.</source>
        <translation>Выбери вверху диск или папку, куда установить «Brindle 2».
Когда всё готово, нажми «УСТАНОВИТЬ».</translation>
    </message>
    <message>
        <source>Thank you for installing &apos;Brindle&apos;.

Goto Start menu -&gt; Brindle 2 -&gt; Brindle2 to start playing !</source>
        <translation>Спасибо за установку «Brindle»!

Чтобы начать играть, открой меню «Пуск» → Brindle 2 → Brindle2!</translation>
    </message>
    <message>
        <source>Brindle 2 (by the Brindle authors) - Installer</source>
        <translation>Brindle 2 (от авторов Brindle) — программа установки</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <comment>button</comment>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <comment>button</comment>
        <translation>Создать папку</translation>
    </message>
</context>
<context>
    <name>LevelBanner</name>
    <message>
        <source>Level %1.%2: click or press Space to start, Q to quit</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>Уровень %1.%2: щёлкни или нажми пробел, чтобы начать, Q — чтобы выйти</translation>
    </message>
    <message numerus="yes">
        <source>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>
            <numerusform>Уровень %1.%2. Очки: %3, %n жизнь. Пробел — начать, Q — выйти.</numerusform>
            <numerusform>Уровень %1.%2. Очки: %3, %n жизни. Пробел — начать, Q — выйти.</numerusform>
            <numerusform>Уровень %1.%2. Очки: %3, %n жизней. Пробел — начать, Q — выйти.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <translation>Нажми здесь, чтобы начать!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ВЫХОД</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle - The memory game</source>
        <translation>Brindle - Игра на память</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>Brindle</source>
        <comment>the game&apos;s name, as the caption of its messages</comment>
        <translation>Brindle</translation>
    </message>
    <message>
        <source>Press Space to start a game. On a board, the arrow keys move between the cards and Space turns one over. M turns the sound off or on; F10 opens the menu, where Options, Take your time stops the clock.</source>
        <comment>Options and Take your time: the menu&apos;s words</comment>
        <translation>Нажми пробел, чтобы начать игру. На поле стрелки переходят между карточками, а пробел переворачивает карточку. M выключает и включает звук; F10 открывает меню, где «Настройки» → «Без спешки» останавливает часы.</translation>
    </message>
    <message>
        <source>Do you want to quit ?</source>
        <translation>Хочешь выйти?</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>the caption of the question whether to quit</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>no name</source>
        <comment>a place of the leader board no one holds</comment>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <comment>a place of the leader board: its number, the name and the score</comment>
        <translation>%1-е место: %2, %3</translation>
    </message>
    <message>
        <source>Place %1 score</source>
        <translation>Очки за %1-е место</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>difficulty</comment>
        <translation>Очень легко</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>difficulty</comment>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>difficulty</comment>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>difficulty</comment>
        <translation>Сложно</translation>
    </message>
    <message>
        <source>Hardest</source>
        <comment>difficulty</comment>
        <translation>Очень сложно</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>turns every sound on or off; ticked while on</comment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>boards without a clock that runs out</comment>
        <translation>Без спешки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>How to play...</source>
        <translation>Как играть…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Об игре…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;About Brindle...</source>
        <translation>&amp;Об игре Brindle…</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s own language</comment>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Your name</source>
        <translation>Твоё имя</translation>
    </message>
    <message>
        <source>Your score of %1 earns a place on the leader board. Type your name.</source>
        <translation>Очки: %1 — это место в таблице рекордов! Напиши своё имя.</translation>
    </message>
    <message>
        <source>Well done!

You have scored enough points to get on the leader board!

Please enter your name in the box below and click OK.</source>
        <translation>Молодец!

Очков хватает, чтобы попасть в таблицу рекордов!

Напиши своё имя в строке ниже и нажми «ОК».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NewFolder</name>
    <message>
        <source>Name of the new directory</source>
        <translation>Имя новой папки</translation>
    </message>
    <message>
        <source>Dialog</source>
        <comment>the title of the window that asks for the new directory&apos;s name</comment>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please enter a name for the directory you would like to create:</source>
        <translation>Введи имя новой папки:</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choice holds until the game ends, but it could not be saved: the settings store cannot be written.</source>
        <translation>Твой выбор действует до конца игры, но сохранить его не удалось: настройки не получается записать.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Звук включён</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Звук выключен</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>this user&apos;s share of the disk is used up</source>
        <translation>место на диске, отведённое этому пользователю, закончилось</translation>
    </message>
    <message>
        <source>access is not allowed</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the operation is not allowed</source>
        <translation>это действие не разрешено</translation>
    </message>
    <message>
        <source>the disk can be read but not written</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>такого файла или папки нет</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути — не папка</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>something of that name is already there</source>
        <translation>что-то с таким именем уже есть</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>папка не пуста</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>имя слишком длинное</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>в пути слишком много ссылок</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>не удалось прочитать или записать данные на диске</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>это сейчас используется</translation>
    </message>
    <message>
        <source>it is a program that is running</source>
        <translation>это запущенная программа</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>эта программа открыла слишком много файлов</translation>
    </message>
    <message>
        <source>the computer has too many files open</source>
        <translation>на компьютере открыто слишком много файлов</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>the two places are on different disks</source>
        <translation>эти два места находятся на разных дисках</translation>
    </message>
    <message>
        <source>the request is not valid</source>
        <translation>недопустимый запрос</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком большой</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>line %1: not a manifest of this installer</source>
        <translation>строка %1: это не список файлов этой программы установки</translation>
    </message>
    <message>
        <source>line %1: an entry without a path</source>
        <translation>строка %1: запись без пути</translation>
    </message>
    <message>
        <source>line %1: a damaged path</source>
        <translation>строка %1: повреждённый путь</translation>
    </message>
    <message>
        <source>line %1: a menu folder that is not absolute</source>
        <translation>строка %1: путь к папке меню не абсолютный</translation>
    </message>
    <message>
        <source>line %1: an unknown entry &quot;%2&quot;</source>
        <translation>строка %1: неизвестная запись «%2»</translation>
    </message>
    <message>
        <source>line %1: a path that leaves the installation folder</source>
        <translation>строка %1: путь ведёт за пределы папки установки</translation>
    </message>
    <message>
        <source>Uninstall Brindle 2</source>
        <comment>the title of every message</comment>
        <translation>Удаление Brindle 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a path that could not be removed, and the system&apos;s reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No installation of &apos;Brindle 2&apos; was found: its list of installed files, %1, is neither beside this program nor in the folder the settings name.</source>
        <translation>Установленная игра «Brindle 2» не найдена: списка установленных файлов %1 нет ни рядом с этой программой, ни в папке из настроек.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be read (%2), so nothing was removed.</source>
        <translation>Не удаётся прочитать список установленных файлов «%1» (%2), поэтому ничего не удалено.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be used (%2), so nothing was removed.</source>
        <translation>Список установленных файлов «%1» нельзя использовать (%2), поэтому ничего не удалено.</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;Brindle 2&apos; from &quot;%1&quot;?</source>
        <translation>Удалить игру «Brindle 2» из «%1»?</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; is running from &quot;%1&quot;: quit the game first, or it goes on without its files.</source>
        <translation>Игра «Brindle 2» запущена из «%1»: сначала закрой её, иначе она останется без своих файлов.</translation>
    </message>
    <message>
        <source>Do you want to keep the leader board?

Its scores and names come back when &apos;Brindle 2&apos; is installed again.</source>
        <translation>Сохранить рекорды?

Очки и имена вернутся, если снова установить «Brindle 2».</translation>
    </message>
    <message>
        <source>The menu entry and the settings now belong to the installation in &quot;%1&quot; and were kept.</source>
        <translation>Пункт меню и настройки теперь относятся к установке в «%1», поэтому они сохранены.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not a folder of its own, and was left alone.</source>
        <translation>Папка меню «%1» из списка установленных файлов — не отдельная папка игры, поэтому её не тронули.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not the game&apos;s own, &quot;%2&quot;, and was left alone.</source>
        <translation>Папка меню «%1» из списка установленных файлов — не папка игры «%2», поэтому её не тронули.</translation>
    </message>
    <message>
        <source>The setting %1 in &quot;%2&quot; could not be removed.</source>
        <translation>Не удалось удалить настройку %1 в «%2».</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed.</source>
        <translation>Игра «Brindle 2» удалена.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed, except for what follows:
%1</source>
        <translation>Игра «Brindle 2» удалена, кроме этого:
%1</translation>
    </message>
    <message>
        <source>These folders hold files that were not installed, and were kept:%1</source>
        <translation>В этих папках есть файлы, которые не устанавливались, поэтому папки сохранены:%1</translation>
    </message>
    <message>
        <source>These were changed after the installation, and were kept:%1</source>
        <translation>Эти файлы изменились после установки, поэтому они сохранены:%1</translation>
    </message>
</context>
</TS>
