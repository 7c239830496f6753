<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CodePageLabel</name>
    <message>
        <source>Tags: </source>
        <translation>Tags: </translation>
    </message>
</context>
<context>
    <name>CodePageMenu</name>
    <message>
        <source>Tag &amp;Code Page</source>
        <translation>Tag-&amp;Codepage</translation>
    </message>
    <message>
        <source>&amp;UTF-8, else</source>
        <translation>&amp;UTF-8, sonst</translation>
    </message>
</context>
<context>
    <name>Login1SystemTools</name>
    <message>
        <source>The system bus cannot be reached, so the computer cannot be switched off.</source>
        <translation>Der Systembus ist nicht erreichbar, daher lässt sich der Computer nicht ausschalten.</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>SettingsPrograms</name>
    <message>
        <source>audio</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>system information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>No %1 settings program could be started. Velmora looked for: %2.</source>
        <translation>Kein Einstellungsprogramm für %1 ließ sich starten. Velmora suchte nach: %2.</translation>
    </message>
</context>
<context>
    <name>TagSourceMenu</name>
    <message>
        <source>Tag &amp;Source</source>
        <translation>Tag-&amp;Quelle</translation>
    </message>
</context>
</TS>
