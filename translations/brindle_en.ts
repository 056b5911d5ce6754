<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Banners</name>
    <message numerus="yes">
        <source>Time is up. %n lives left.</source>
        <translation>
            <numerusform>Time is up. %n life left.</numerusform>
            <numerusform>Time is up. %n lives left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>the time left on the clock</comment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n lives, %2</source>
        <comment>%2: the time left, as &quot;35 seconds left&quot; or &quot;no time limit&quot;</comment>
        <translation>
            <numerusform>Score %1, %n life, %2</numerusform>
            <numerusform>Score %1, %n lives, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after a list of paths cut short</comment>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <comment>why a file was not read</comment>
        <translation>
            <numerusform>it is larger than %n byte</numerusform>
            <numerusform>it is larger than %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message numerus="yes">
        <source>%1 expanded, %n drives</source>
        <translation>
            <numerusform>%1 expanded, %n drive</numerusform>
            <numerusform>%1 expanded, %n drives</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 expanded, %n folders</source>
        <translation>
            <numerusform>%1 expanded, %n folder</numerusform>
            <numerusform>%1 expanded, %n folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <comment>after the files that failed</comment>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LevelBanner</name>
    <message numerus="yes">
        <source>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</source>
        <comment>%1.%2: the level and the board of the level, as 2.3</comment>
        <translation>
            <numerusform>Level %1.%2. Score %3, %n life. Space starts, Q quits.</numerusform>
            <numerusform>Level %1.%2. Score %3, %n lives. Space starts, Q quits.</numerusform>
        </translation>
    </message>
</context>
</TS>
