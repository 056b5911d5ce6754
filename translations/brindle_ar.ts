<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Art</name>
    <message>
        <source>(if you haven&apos;t already, try a higher difficulty level)</source>
        <extracomment>Drawn under &quot;You have completed Brindle 2&quot; on the last banner; suggests playing again at a harder difficulty.</extracomment>
        <translation>(إن لم تفعل بعد، جرّب صعوبة أعلى)</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <extracomment>Drawn in capitals on the banner shown when the time for a board runs out.</extracomment>
        <translation>حظًا أوفر!</translation>
    </message>
    <message>
        <source>CLICK HERE TO START!</source>
        <extracomment>Drawn in capitals on the main window&apos;s green start button.</extracomment>
        <translation>انقر هنا للبدء!</translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <extracomment>Drawn on the level banner, under the level; clicking it starts the board.</extracomment>
        <translation>انقر هنا للبدء!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Drawn in capitals on the banner shown when the last life is lost.</extracomment>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>HIGH SCORES</source>
        <extracomment>Drawn in capitals as the heading of the leader board on the main window.</extracomment>
        <translation>لوحة الصدارة</translation>
    </message>
    <message>
        <source>HIGH-SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s box with the leader board&apos;s best score.</extracomment>
        <translation>أعلى النقاط:</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>Drawn in capitals on the level banner, just left of the level and stage number (for example 2.3).</extracomment>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>LIVES:</source>
        <extracomment>Drawn in capitals over the board&apos;s box that shows how many lives are left.</extracomment>
        <translation>الحياة:</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals on the level banner&apos;s small red button that ends the game.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <extracomment>Drawn in capitals over the board&apos;s score box.</extracomment>
        <translation>النقاط:</translation>
    </message>
    <message>
        <source>THE MEMORY GAME</source>
        <extracomment>Drawn in capitals on a ribbon under the game&apos;s name, on the main window and in the About picture.</extracomment>
        <translation>لعبة الذاكرة</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <extracomment>Drawn in the About picture, under the game&apos;s name.</extracomment>
        <translation>شكرًا على اللعب!</translation>
    </message>
    <message>
        <source>WELL DONE!</source>
        <extracomment>Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.</extracomment>
        <translation>أحسنت!</translation>
    </message>
    <message>
        <source>You have completed Brindle 2</source>
        <extracomment>Drawn in big letters on the banner shown when the last of the twenty boards is cleared.</extracomment>
        <translation>لقد أنهيت Brindle 2</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>About Brindle</source>
        <translation>حول Brindle</translation>
    </message>
    <message>
        <source>Brindle 2, the memory game. Thanks for playing!</source>
        <comment>what the picture says</comment>
        <translation>Brindle 2، لعبة الذاكرة. شكرًا لأنك لعبت!</translation>
    </message>
    <message>
        <source>Brindle Version %1</source>
        <translation>Brindle الإصدار %1</translation>
    </message>
    <message>
        <source>A picture-memory game for your desktop.</source>
        <translation>لعبة ذاكرة بالصور على حاسوبك.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>E-mail the author: %1</source>
        <translation>راسل المؤلف: %1</translation>
    </message>
    <message>
        <source>The author&apos;s web page: %1</source>
        <translation>صفحة المؤلف على الويب: %1</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Board cleared. Bonus %1, score %2.</source>
        <translation>اكتملت اللوحة! المكافأة: %1، النقاط: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up. %n lives left.</source>
        <translation>
            <numerusform>انتهى الوقت! لم تبق أي حياة.</numerusform>
            <numerusform>انتهى الوقت! بقيت حياة واحدة.</numerusform>
            <numerusform>انتهى الوقت! بقيت حياتان.</numerusform>
            <numerusform>انتهى الوقت! بقيت %Ln حيوات.</numerusform>
            <numerusform>انتهى الوقت! بقيت %Ln حياة.</numerusform>
            <numerusform>انتهى الوقت! بقيت %Ln حياة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>the words of the banner of a cleared board</comment>
        <translation>أحسنت!</translation>
    </message>
    <message>
        <source>BAD LUCK!</source>
        <comment>the words of the banner when the time is up</comment>
        <translation>حظًا أوفر!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <comment>the words of the banner when the last life is lost</comment>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>Well done! You have completed Brindle 2 (if you haven&apos;t already, try a higher difficulty level)</source>
        <comment>the words of the banner after the last board</comment>
        <translation>أحسنت! لقد أنهيت لعبة Brindle 2 كلها! (إن لم تجرب بعد، فجرب صعوبة أعلى)</translation>
    </message>
    <message>
        <source>Game over. Final score %1.</source>
        <translation>انتهت اللعبة. النقاط النهائية: %1.</translation>
    </message>
    <message>
        <source>You have completed the game. Final score %1.</source>
        <translation>لقد أنهيت اللعبة كلها! النقاط النهائية: %1.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>no time limit</source>
        <translation>بلا وقت محدد</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>the box of the score</comment>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Lives</source>
        <comment>the box of the lives left</comment>
        <translation>الحيوات</translation>
    </message>
    <message>
        <source>High score</source>
        <comment>the box of the best score</comment>
        <translation>أعلى النقاط</translation>
    </message>
    <message>
        <source>Board %1.%2</source>
        <comment>the level and the board of the level, as 2.3</comment>
        <translation>اللوحة %1.%2</translation>
    </message>
    <message>
        <source>No match</source>
        <comment>the two cards turned are not a pair</comment>
        <translation>ليستا زوجًا</translation>
    </message>
    <message>
        <source>Pair of %1. Score %2</source>
        <comment>%1: what the pair&apos;s pictures show, as &quot;rockets&quot;</comment>
        <translation>زوج من %1. النقاط: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>the time left on the clock</comment>
        <translation>
            <numerusform>%Ln ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%Ln ثوانٍ</numerusform>
            <numerusform>%Ln ثانية</numerusform>
            <numerusform>%Ln ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>بقي %Ln ثانية</numerusform>
            <numerusform>بقيت ثانية واحدة</numerusform>
            <numerusform>بقيت ثانيتان</numerusform>
            <numerusform>بقي %Ln ثوانٍ</numerusform>
            <numerusform>بقي %Ln ثانية</numerusform>
            <numerusform>بقي %Ln ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n lives, %2</source>
        <comment>%2: the time left, as &quot;35 seconds left&quot; or &quot;no time limit&quot;</comment>
        <translation>
            <numerusform>النقاط: %1، لا حياة، %2</numerusform>
            <numerusform>النقاط: %1، حياة واحدة، %2</numerusform>
            <numerusform>النقاط: %1، حياتان، %2</numerusform>
            <numerusform>النقاط: %1، %Ln حيوات، %2</numerusform>
            <numerusform>النقاط: %1، %Ln حياة، %2</numerusform>
            <numerusform>النقاط: %1، %Ln حياة، %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left</source>
        <comment>the clock, as a screen reader names it</comment>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>The cards face up: the arrows go from card to card, Space turns them all down.</source>
        <translation>البطاقات مكشوفة: الأسهم تنتقل بين البطاقات، والمسافة تقلبها كلها.</translation>
    </message>
    <message>
        <source>Timer Error !!</source>
        <comment>the board&apos;s clock cannot be started</comment>
        <translation>خطأ في الساعة!</translation>
    </message>
    <message>
        <source>Your score could not be saved: the settings store cannot be written.</source>
        <translation>تعذر حفظ نقاطك: لا يمكن الكتابة في الإعدادات.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <comment>%1: the card&apos;s place</comment>
        <translation>البطاقة %1، مقلوبة</translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <comment>%1: the card&apos;s place; %2: what its picture shows, as &quot;rocket&quot;</comment>
        <translation>البطاقة %1، %2</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>blank</source>
        <comment>a card whose picture is missing</comment>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>blanks</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>البطاقات الفارغة</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>بالون</translation>
    </message>
    <message>
        <source>balloons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>البالونات</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>حوت</translation>
    </message>
    <message>
        <source>whales</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الحيتان</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>زهرة عباد الشمس</translation>
    </message>
    <message>
        <source>sunflowers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>أزهار عباد الشمس</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>صاروخ</translation>
    </message>
    <message>
        <source>rockets</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الصواريخ</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>صبار</translation>
    </message>
    <message>
        <source>cactuses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>نباتات الصبار</translation>
    </message>
    <message>
        <source>doughnut</source>
        <translation>كعكة دونات</translation>
    </message>
    <message>
        <source>doughnuts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>كعكات الدونات</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>فيل</translation>
    </message>
    <message>
        <source>elephants</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الفيلة</translation>
    </message>
    <message>
        <source>house</source>
        <translation>بيت</translation>
    </message>
    <message>
        <source>houses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>البيوت</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>غيتار</translation>
    </message>
    <message>
        <source>guitars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الغيتارات</translation>
    </message>
    <message>
        <source>football</source>
        <translation>كرة قدم</translation>
    </message>
    <message>
        <source>footballs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>كرات القدم</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>قوس قزح</translation>
    </message>
    <message>
        <source>rainbows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>أقواس قزح</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>فراشة</translation>
    </message>
    <message>
        <source>butterflies</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الفراشات</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>آيس كريم</translation>
    </message>
    <message>
        <source>ice creams</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الآيس كريم</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>سلحفاة</translation>
    </message>
    <message>
        <source>turtles</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>السلاحف</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>قاطرة بخارية</translation>
    </message>
    <message>
        <source>steam engines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>القاطرات البخارية</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>فطر</translation>
    </message>
    <message>
        <source>mushrooms</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الفطر</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>بطريق</translation>
    </message>
    <message>
        <source>penguins</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>البطاريق</translation>
    </message>
    <message>
        <source>star</source>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>stars</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>النجوم</translation>
    </message>
    <message>
        <source>red apple</source>
        <translation>تفاحة حمراء</translation>
    </message>
    <message>
        <source>red apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>التفاح الأحمر</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>حبة طماطم</translation>
    </message>
    <message>
        <source>tomatoes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>حبات الطماطم</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>كرز</translation>
    </message>
    <message>
        <source>cherries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>حبات الكرز</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>موزة</translation>
    </message>
    <message>
        <source>bananas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الموز</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>ليمونة</translation>
    </message>
    <message>
        <source>lemons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الليمون</translation>
    </message>
    <message>
        <source>ear of corn</source>
        <translation>كوز ذرة</translation>
    </message>
    <message>
        <source>ears of corn</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>أكواز الذرة</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>تفاحة خضراء</translation>
    </message>
    <message>
        <source>green apples</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>التفاح الأخضر</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>كمثرى</translation>
    </message>
    <message>
        <source>pears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الكمثرى</translation>
    </message>
    <message>
        <source>kiwi fruit</source>
        <translation>كيوي</translation>
    </message>
    <message>
        <source>kiwi fruits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الكيوي</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالة</translation>
    </message>
    <message>
        <source>oranges</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>البرتقال</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>جزرة</translation>
    </message>
    <message>
        <source>carrots</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الجزر</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>خوخة</translation>
    </message>
    <message>
        <source>peaches</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الخوخ</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>عنقود عنب</translation>
    </message>
    <message>
        <source>grapes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>عناقيد العنب</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>باذنجانة</translation>
    </message>
    <message>
        <source>aubergines</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الباذنجان</translation>
    </message>
    <message>
        <source>blueberries</source>
        <translation>توت أزرق</translation>
    </message>
    <message>
        <source>blueberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>التوت الأزرق</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>فراولة</translation>
    </message>
    <message>
        <source>strawberries</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الفراولة</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>بطيخة</translation>
    </message>
    <message>
        <source>watermelons</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>البطيخ</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>بروكلي</translation>
    </message>
    <message>
        <source>broccoli</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>البروكلي</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>كلب</translation>
    </message>
    <message>
        <source>dogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الكلاب</translation>
    </message>
    <message>
        <source>wolf</source>
        <translation>ذئب</translation>
    </message>
    <message>
        <source>wolves</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الذئاب</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>ثعلب</translation>
    </message>
    <message>
        <source>foxes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الثعالب</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>قطة</translation>
    </message>
    <message>
        <source>cats</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>القطط</translation>
    </message>
    <message>
        <source>tiger</source>
        <translation>نمر</translation>
    </message>
    <message>
        <source>tigers</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>النمور</translation>
    </message>
    <message>
        <source>lion</source>
        <translation>أسد</translation>
    </message>
    <message>
        <source>lions</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الأسود</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>فأر</translation>
    </message>
    <message>
        <source>mice</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الفئران</translation>
    </message>
    <message>
        <source>hamster</source>
        <translation>هامستر</translation>
    </message>
    <message>
        <source>hamsters</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الهامستر</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>أرنب</translation>
    </message>
    <message>
        <source>rabbits</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الأرانب</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>دب</translation>
    </message>
    <message>
        <source>bears</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الدببة</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>كوالا</translation>
    </message>
    <message>
        <source>koalas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الكوالا</translation>
    </message>
    <message>
        <source>panda</source>
        <translation>باندا</translation>
    </message>
    <message>
        <source>pandas</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الباندا</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>بقرة</translation>
    </message>
    <message>
        <source>cows</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الأبقار</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>خنزير</translation>
    </message>
    <message>
        <source>pigs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الخنازير</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>ضفدع</translation>
    </message>
    <message>
        <source>frogs</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الضفادع</translation>
    </message>
    <message>
        <source>monkey</source>
        <translation>قرد</translation>
    </message>
    <message>
        <source>monkeys</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>القرود</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>حصان وحيد القرن</translation>
    </message>
    <message>
        <source>unicorns</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>أحصنة وحيد القرن</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>حصان</translation>
    </message>
    <message>
        <source>horses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الأحصنة</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>وجه بابتسامة عريضة</translation>
    </message>
    <message>
        <source>grinning faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه ذات الابتسامة العريضة</translation>
    </message>
    <message>
        <source>beaming face with smiling eyes</source>
        <translation>وجه مبتهج بعينين ضاحكتين</translation>
    </message>
    <message>
        <source>beaming faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المبتهجة ذات العيون الضاحكة</translation>
    </message>
    <message>
        <source>grinning face with sweat</source>
        <translation>وجه مبتسم يتصبب عرقًا</translation>
    </message>
    <message>
        <source>grinning faces with sweat</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المبتسمة المتصببة عرقًا</translation>
    </message>
    <message>
        <source>slightly smiling face</source>
        <translation>وجه بابتسامة خفيفة</translation>
    </message>
    <message>
        <source>slightly smiling faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه ذات الابتسامة الخفيفة</translation>
    </message>
    <message>
        <source>smiling face with smiling eyes</source>
        <translation>وجه مبتسم بعينين مبتسمتين</translation>
    </message>
    <message>
        <source>smiling faces with smiling eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المبتسمة ذات العيون المبتسمة</translation>
    </message>
    <message>
        <source>smiling face with halo</source>
        <translation>وجه مبتسم بهالة</translation>
    </message>
    <message>
        <source>smiling faces with halos</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المبتسمة ذات الهالة</translation>
    </message>
    <message>
        <source>winking face</source>
        <translation>وجه يغمز</translation>
    </message>
    <message>
        <source>winking faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه الغامزة</translation>
    </message>
    <message>
        <source>winking face with tongue</source>
        <translation>وجه يغمز ويخرج لسانه</translation>
    </message>
    <message>
        <source>winking faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه الغامزة التي تخرج لسانها</translation>
    </message>
    <message>
        <source>face with tongue</source>
        <translation>وجه يخرج لسانه</translation>
    </message>
    <message>
        <source>faces with tongue</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه التي تخرج لسانها</translation>
    </message>
    <message>
        <source>face savouring food</source>
        <translation>وجه يتلذذ بالطعام</translation>
    </message>
    <message>
        <source>faces savouring food</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه التي تتلذذ بالطعام</translation>
    </message>
    <message>
        <source>zany face</source>
        <translation>وجه مشاغب</translation>
    </message>
    <message>
        <source>zany faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المشاغبة</translation>
    </message>
    <message>
        <source>face blowing a kiss</source>
        <translation>وجه يرسل قبلة</translation>
    </message>
    <message>
        <source>faces blowing a kiss</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه التي ترسل قبلة</translation>
    </message>
    <message>
        <source>smiling face with heart eyes</source>
        <translation>وجه مبتسم بعينين على شكل قلب</translation>
    </message>
    <message>
        <source>smiling faces with heart eyes</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المبتسمة ذات العيون على شكل قلوب</translation>
    </message>
    <message>
        <source>smiling face with hearts</source>
        <translation>وجه مبتسم تحيط به القلوب</translation>
    </message>
    <message>
        <source>smiling faces with hearts</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المبتسمة التي تحيط بها القلوب</translation>
    </message>
    <message>
        <source>star-struck face</source>
        <translation>وجه منبهر بعينين كالنجوم</translation>
    </message>
    <message>
        <source>star-struck faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المنبهرة ذات العيون كالنجوم</translation>
    </message>
    <message>
        <source>smiling face with sunglasses</source>
        <translation>وجه مبتسم بنظارة شمسية</translation>
    </message>
    <message>
        <source>smiling faces with sunglasses</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المبتسمة ذات النظارات الشمسية</translation>
    </message>
    <message>
        <source>nerd face</source>
        <translation>وجه مجتهد بنظارة</translation>
    </message>
    <message>
        <source>nerd faces</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه المجتهدة ذات النظارات</translation>
    </message>
    <message>
        <source>face with tears of joy</source>
        <translation>وجه بدموع الفرح</translation>
    </message>
    <message>
        <source>faces with tears of joy</source>
        <comment>after &quot;Pair of&quot;</comment>
        <translation>الوجوه ذات دموع الفرح</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>أدخل عددًا صحيحًا.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>أدخل عددًا صحيحًا بين %1 و%2.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after a list of paths cut short</comment>
        <translation>
            <numerusform>… ولا مسارات أخرى.</numerusform>
            <numerusform>… ومسار آخر.</numerusform>
            <numerusform>… ومساران آخران.</numerusform>
            <numerusform>… و%Ln مسارات أخرى.</numerusform>
            <numerusform>… و%Ln مسارًا آخر.</numerusform>
            <numerusform>… و%Ln مسار آخر.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>This folder is the destination folder itself</source>
        <comment>why a folder was not copied</comment>
        <translation>هذا المجلد هو مجلد الوجهة نفسه</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is a link to &quot;%2&quot;: nothing is copied through it into another place.</source>
        <translation>المجلد «%1» رابط إلى «%2»: لا ينسخ عبره أي شيء إلى مكان آخر.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be filled from &quot;%2&quot;: it lies inside it.</source>
        <translation>لا يمكن ملء المجلد «%1» من «%2»: فهو يقع داخله.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be copied into &quot;%2&quot;: it lies inside it.</source>
        <translation>لا يمكن نسخ المجلد «%1» إلى «%2»: فهو يقع داخله.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>تعذرت قراءة المجلد «%1»: %2</translation>
    </message>
    <message>
        <source>The shortcut has no name.</source>
        <translation>الاختصار بلا اسم.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is not an absolute path of a file.</source>
        <translation>البرنامج «%1» ليس مسارًا مطلقًا لملف.</translation>
    </message>
    <message>
        <source>The uninstaller &quot;%1&quot; is not an absolute path.</source>
        <translation>برنامج إزالة التثبيت «%1» ليس مسارًا مطلقًا.</translation>
    </message>
    <message>
        <source>A name or path of the shortcut is not valid UTF-8 text or holds control characters.</source>
        <translation>اسم الاختصار أو أحد مساراته ليس نصًا صالحًا بترميز UTF-8 أو يحتوي على محارف تحكم.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <comment>why a file was not read</comment>
        <translation>
            <numerusform>حجمه أكبر من %Ln بايت</numerusform>
            <numerusform>حجمه أكبر من بايت واحد</numerusform>
            <numerusform>حجمه أكبر من بايتين</numerusform>
            <numerusform>حجمه أكبر من %Ln بايتات</numerusform>
            <numerusform>حجمه أكبر من %Ln بايت</numerusform>
            <numerusform>حجمه أكبر من %Ln بايت</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <comment>why a file was not read</comment>
        <translation>إنه رابط وليس ملفًا</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>why a file was not read</comment>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>File System</source>
        <translation>نظام الملفات</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المجلد الشخصي</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>%1 collapsed</source>
        <comment>a branch of the tree closed</comment>
        <translation>%1، مطوي</translation>
    </message>
    <message>
        <source>%1 expanded, no drives</source>
        <translation>%1، موسع، لا محركات أقراص</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n drives</source>
        <translation>
            <numerusform>%1، موسع، لا محركات أقراص</numerusform>
            <numerusform>%1، موسع، محرك أقراص واحد</numerusform>
            <numerusform>%1، موسع، محركا أقراص</numerusform>
            <numerusform>%1، موسع، %Ln محركات أقراص</numerusform>
            <numerusform>%1، موسع، %Ln محرك أقراص</numerusform>
            <numerusform>%1، موسع، %Ln محرك أقراص</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 expanded, no folders</source>
        <translation>%1، موسع، لا مجلدات</translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n folders</source>
        <translation>
            <numerusform>%1، موسع، لا مجلدات</numerusform>
            <numerusform>%1، موسع، مجلد واحد</numerusform>
            <numerusform>%1، موسع، مجلدان</numerusform>
            <numerusform>%1، موسع، %Ln مجلدات</numerusform>
            <numerusform>%1، موسع، %Ln مجلدًا</numerusform>
            <numerusform>%1، موسع، %Ln مجلد</numerusform>
        </translation>
    </message>
    <message>
        <source>Folders</source>
        <comment>what a screen reader calls the tree</comment>
        <translation>المجلدات</translation>
    </message>
</context>
<context>
    <name>GameData</name>
    <message>
        <source>These card pictures are missing or cannot be shown, so their cards show blank faces; the pairs can still be found by their places:%1

Installing the game again brings them back.</source>
        <comment>%1: the pictures&apos; files, each on a line of its own</comment>
        <translation>صور هذه البطاقات مفقودة أو لا يمكن عرضها، لذا تظهر بطاقاتها فارغة؛ ويمكن مع ذلك إيجاد الأزواج من أماكنها:%1

إعادة تثبيت اللعبة تعيد الصور.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds were not found. It looked for the folders &quot;images&quot; and &quot;Sounds&quot; in:
%1

The cards will show blank faces and the game will be silent.</source>
        <comment>%1: the folders, each on a line of its own; &quot;images&quot; and &quot;Sounds&quot; are the folders&apos; names, never translated</comment>
        <translation>لم يعثر على صور اللعبة وأصواتها. بحثت اللعبة عن المجلدين «images» و«Sounds» في:
%1

ستظهر البطاقات فارغة وستكون اللعبة بلا صوت.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after the files that failed</comment>
        <translation>
            <numerusform>… ولا ملفات أخرى.</numerusform>
            <numerusform>… وملف آخر.</numerusform>
            <numerusform>… وملفان آخران.</numerusform>
            <numerusform>… و%Ln ملفات أخرى.</numerusform>
            <numerusform>… و%Ln ملفًا آخر.</numerusform>
            <numerusform>… و%Ln ملف آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>تعذر إنشاء المجلد «%1»: %2.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>تعذر إنشاء مجلد القائمة «%1»: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s files cannot be read from the folder &quot;%1&quot;: %2.</source>
        <translation>تعذرت قراءة ملفات اللعبة من المجلد «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds none of the game&apos;s files.</source>
        <translation>لا يحتوي المجلد «%1» على أي ملف من ملفات اللعبة.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>تعذرت قراءة الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used: %2.</source>
        <translation>لا يمكن استخدام المجلد «%1»: %2.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder &quot;%1&quot;.</source>
        <translation>لا يمكن كتابة أي شيء في المجلد «%1».</translation>
    </message>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 MB are needed and %3 MB are free.</source>
        <translation>لا توجد مساحة كافية في «%1»: المطلوب %2 ميغابايت والمتاح %3 ميغابايت.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; of an earlier installation cannot be read: %2.</source>
        <translation>تعذرت قراءة قائمة الملفات المثبتة «%1» من تثبيت سابق: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds files of the game&apos;s names that it did not install: they were kept, and nothing was installed.</source>
        <translation>يحتوي المجلد «%1» على ملفات بأسماء ملفات اللعبة لم يثبتها برنامج التثبيت: تم الإبقاء عليها، ولم يثبت أي شيء.</translation>
    </message>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.</source>
        <translation>تعذرت كتابة الإعدادات في «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be copied: %2.</source>
        <translation>تعذر نسخ الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>The menu entry &quot;%1&quot; cannot be written: %2.</source>
        <translation>تعذرت كتابة عنصر القائمة «%1»: %2.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be written: %2.</source>
        <translation>تعذرت كتابة قائمة الملفات المثبتة «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; could not be installed.

%1</source>
        <translation>تعذر تثبيت «Brindle 2».

%1</translation>
    </message>
    <message>
        <source>Nothing selected !</source>
        <translation>لم يتم اختيار أي شيء!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit set-up ?</source>
        <translation>هل تريد حقًا الخروج من التثبيت؟</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>the title of the question whether to leave</comment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Install to %1?</source>
        <translation>هل تريد التثبيت في %1؟</translation>
    </message>
    <message>
        <source>Install to</source>
        <comment>the title of the question whether to install there</comment>
        <translation>مكان التثبيت</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>جارٍ التثبيت…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds files of the game&apos;s names that it did not install:%2

Do you want to replace them with the game&apos;s?</source>
        <translation>يحتوي المجلد «%1» مسبقًا على ملفات بأسماء ملفات اللعبة لم يثبتها برنامج التثبيت:%2

هل تريد استبدالها بملفات اللعبة؟</translation>
    </message>
    <message>
        <source>Please select a Drive/folder (above) where you want &apos;Brindle 2&apos; to be installed.
When you are happy with your selection press &apos;Install&apos;.</source>
        <translation>اختر في الأعلى محرك أقراص أو مجلدًا لتثبيت «Brindle 2» فيه.
عندما يعجبك اختيارك، انقر «تثبيت».</translation>
    </message>
    <message>
        <source>Thank you for installing &apos;Brindle&apos;.

Goto Start menu -&gt; Brindle 2 -&gt; Brindle2 to start playing !</source>
        <translation>شكرًا لتثبيت «Brindle».

لتبدأ اللعب، افتح قائمة «ابدأ» ثم Brindle 2 ثم Brindle2!</translation>
    </message>
    <message>
        <source>Brindle 2 (by the Brindle authors) - Installer</source>
        <translation>Brindle 2 (من مؤلفي Brindle) - برنامج التثبيت</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <comment>button</comment>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button</comment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <comment>button</comment>
        <translation>إنشاء مجلد</translation>
    </message>
</context>
<context>
    <name>LevelBanner</name>
    <message>
        <source>Level %1.%2: click or press Space to start, Q to quit</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>المستوى %1.%2: انقر أو اضغط المسافة للبدء، وQ للخروج</translation>
    </message>
    <message numerus="yes">
        <source>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>
            <numerusform>المستوى %1.%2. النقاط: %3، لا حياة. المسافة للبدء، وQ للخروج.</numerusform>
            <numerusform>المستوى %1.%2. النقاط: %3، حياة واحدة. المسافة للبدء، وQ للخروج.</numerusform>
            <numerusform>المستوى %1.%2. النقاط: %3، حياتان. المسافة للبدء، وQ للخروج.</numerusform>
            <numerusform>المستوى %1.%2. النقاط: %3، %Ln حيوات. المسافة للبدء، وQ للخروج.</numerusform>
            <numerusform>المستوى %1.%2. النقاط: %3، %Ln حياة. المسافة للبدء، وQ للخروج.</numerusform>
            <numerusform>المستوى %1.%2. النقاط: %3، %Ln حياة. المسافة للبدء، وQ للخروج.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click here to Start!</source>
        <translation>انقر هنا للبدء!</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brindle - The memory game</source>
        <translation>Brindle - لعبة الذاكرة</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>بدء لعبة</translation>
    </message>
    <message>
        <source>Brindle</source>
        <comment>the game&apos;s name, as the caption of its messages</comment>
        <translation>Brindle</translation>
    </message>
    <message>
        <source>Press Space to start a game. On a board, the arrow keys move between the cards and Space turns one over. M turns the sound off or on; F10 opens the menu, where Options, Take your time stops the clock.</source>
        <comment>Options and Take your time: the menu&apos;s words</comment>
        <translation>اضغط المسافة لبدء لعبة. على اللوحة، تنتقل الأسهم بين البطاقات وتقلب المسافة بطاقة. المفتاح M يطفئ الصوت أو يشغله؛ وF10 يفتح القائمة، وفيها «خيارات» ثم «بلا عجلة» يوقف الساعة.</translation>
    </message>
    <message>
        <source>Do you want to quit ?</source>
        <translation>هل تريد الخروج؟</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>the caption of the question whether to quit</comment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>no name</source>
        <comment>a place of the leader board no one holds</comment>
        <translation>بلا اسم</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <comment>a place of the leader board: its number, the name and the score</comment>
        <translation>المركز %1: %2، %3</translation>
    </message>
    <message>
        <source>Place %1 score</source>
        <translation>نقاط المركز %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Difficulty</source>
        <translation>الصعوبة</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>difficulty</comment>
        <translation>سهل جدًا</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>difficulty</comment>
        <translation>سهل</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <comment>difficulty</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>difficulty</comment>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Hardest</source>
        <comment>difficulty</comment>
        <translation>صعب جدًا</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>turns every sound on or off; ticked while on</comment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>boards without a clock that runs out</comment>
        <translation>بلا عجلة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>How to play...</source>
        <translation>طريقة اللعب…</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول Brindle…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;About Brindle...</source>
        <translation>&amp;حول Brindle…</translation>
    </message>
    <message>
        <source>System language</source>
        <comment>the desktop&apos;s own language</comment>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>Uninstall</source>
        <translation>إزالة التثبيت</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your score of %1 earns a place on the leader board. Type your name.</source>
        <translation>نقاطك %1 تمنحك مكانًا في لوحة الصدارة. اكتب اسمك.</translation>
    </message>
    <message>
        <source>Well done!

You have scored enough points to get on the leader board!

Please enter your name in the box below and click OK.</source>
        <translation>أحسنت!

لقد جمعت نقاطًا تكفي لدخول لوحة الصدارة!

اكتب اسمك في المربع أدناه وانقر «موافق».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>NewFolder</name>
    <message>
        <source>Name of the new directory</source>
        <translation>اسم المجلد الجديد</translation>
    </message>
    <message>
        <source>Dialog</source>
        <comment>the title of the window that asks for the new directory&apos;s name</comment>
        <translation>إنشاء مجلد</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>button</comment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Please enter a name for the directory you would like to create:</source>
        <translation>أدخل اسمًا للمجلد الذي تريد إنشاءه:</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choice holds until the game ends, but it could not be saved: the settings store cannot be written.</source>
        <translation>يبقى اختيارك حتى نهاية اللعبة، لكن تعذر حفظه: لا يمكن الكتابة في الإعدادات.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>الصوت يعمل</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>الصوت مطفأ</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>this user&apos;s share of the disk is used up</source>
        <translation>نفدت المساحة المخصصة لهذا المستخدم على القرص</translation>
    </message>
    <message>
        <source>access is not allowed</source>
        <translation>الوصول غير مسموح به</translation>
    </message>
    <message>
        <source>the operation is not allowed</source>
        <translation>هذه العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>the disk can be read but not written</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>جزء من المسار ليس مجلدًا</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>something of that name is already there</source>
        <translation>يوجد بالفعل شيء بهذا الاسم</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>المجلد ليس فارغًا</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>يحتوي المسار على روابط كثيرة جدًا</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>فشلت القراءة من القرص أو الكتابة عليه</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>إنه قيد الاستخدام</translation>
    </message>
    <message>
        <source>it is a program that is running</source>
        <translation>إنه برنامج قيد التشغيل</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>فتح هذا البرنامج ملفات كثيرة جدًا</translation>
    </message>
    <message>
        <source>the computer has too many files open</source>
        <translation>الملفات المفتوحة على الحاسوب كثيرة جدًا</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>لا توجد ذاكرة كافية</translation>
    </message>
    <message>
        <source>the two places are on different disks</source>
        <translation>المكانان على قرصين مختلفين</translation>
    </message>
    <message>
        <source>the request is not valid</source>
        <translation>الطلب غير صالح</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>line %1: not a manifest of this installer</source>
        <translation>السطر %1: ليس قائمة ملفات من برنامج التثبيت هذا</translation>
    </message>
    <message>
        <source>line %1: an entry without a path</source>
        <translation>السطر %1: عنصر بلا مسار</translation>
    </message>
    <message>
        <source>line %1: a damaged path</source>
        <translation>السطر %1: مسار تالف</translation>
    </message>
    <message>
        <source>line %1: a menu folder that is not absolute</source>
        <translation>السطر %1: مجلد قائمة ليس مسارًا مطلقًا</translation>
    </message>
    <message>
        <source>line %1: an unknown entry &quot;%2&quot;</source>
        <translation>السطر %1: عنصر غير معروف «%2»</translation>
    </message>
    <message>
        <source>line %1: a path that leaves the installation folder</source>
        <translation>السطر %1: مسار يخرج من مجلد التثبيت</translation>
    </message>
    <message>
        <source>Uninstall Brindle 2</source>
        <comment>the title of every message</comment>
        <translation>إزالة تثبيت Brindle 2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a path that could not be removed, and the system&apos;s reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No installation of &apos;Brindle 2&apos; was found: its list of installed files, %1, is neither beside this program nor in the folder the settings name.</source>
        <translation>لم يعثر على تثبيت لـ«Brindle 2»: قائمة ملفاته المثبتة، %1، ليست بجوار هذا البرنامج ولا في المجلد المذكور في الإعدادات.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be read (%2), so nothing was removed.</source>
        <translation>تعذرت قراءة قائمة الملفات المثبتة «%1» (%2)، لذا لم يحذف أي شيء.</translation>
    </message>
    <message>
        <source>The list of installed files &quot;%1&quot; cannot be used (%2), so nothing was removed.</source>
        <translation>لا يمكن استخدام قائمة الملفات المثبتة «%1» (%2)، لذا لم يحذف أي شيء.</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;Brindle 2&apos; from &quot;%1&quot;?</source>
        <translation>هل تريد إزالة «Brindle 2» من «%1»؟</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; is running from &quot;%1&quot;: quit the game first, or it goes on without its files.</source>
        <translation>«Brindle 2» تعمل الآن من «%1»: أغلق اللعبة أولًا، وإلا ستبقى تعمل دون ملفاتها.</translation>
    </message>
    <message>
        <source>Do you want to keep the leader board?

Its scores and names come back when &apos;Brindle 2&apos; is installed again.</source>
        <translation>هل تريد الاحتفاظ بلوحة الصدارة؟

ستعود نقاطها وأسماؤها عند تثبيت «Brindle 2» مرة أخرى.</translation>
    </message>
    <message>
        <source>The menu entry and the settings now belong to the installation in &quot;%1&quot; and were kept.</source>
        <translation>عنصر القائمة والإعدادات تتبع الآن التثبيت في «%1»، لذا تم الإبقاء عليها.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not a folder of its own, and was left alone.</source>
        <translation>مجلد القائمة «%1» المذكور في قائمة الملفات المثبتة ليس مجلدًا خاصًا باللعبة، لذا ترك كما هو.</translation>
    </message>
    <message>
        <source>The menu folder &quot;%1&quot; named in the list of installed files is not the game&apos;s own, &quot;%2&quot;, and was left alone.</source>
        <translation>مجلد القائمة «%1» المذكور في قائمة الملفات المثبتة ليس مجلد اللعبة «%2»، لذا ترك كما هو.</translation>
    </message>
    <message>
        <source>The setting %1 in &quot;%2&quot; could not be removed.</source>
        <translation>تعذرت إزالة الإعداد %1 في «%2».</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed.</source>
        <translation>تمت إزالة «Brindle 2».</translation>
    </message>
    <message>
        <source>&apos;Brindle 2&apos; has been removed, except for what follows:
%1</source>
        <translation>تمت إزالة «Brindle 2» باستثناء ما يلي:
%1</translation>
    </message>
    <message>
        <source>These folders hold files that were not installed, and were kept:%1</source>
        <translation>تحتوي هذه المجلدات على ملفات لم يتم تثبيتها، لذا تم الإبقاء عليها:%1</translation>
    </message>
    <message>
        <source>These were changed after the installation, and were kept:%1</source>
        <translation>تم تغيير هذه بعد التثبيت، لذا تم الإبقاء عليها:%1</translation>
    </message>
</context>
</TS>
