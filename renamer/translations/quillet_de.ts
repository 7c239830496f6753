<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainForm1</name>
    <message>
        <source>Status: Ready</source>
        <translation>Status: Bereit</translation>
    </message>
    <message>
        <source>Status: Scanning subdirectories... PLEASE WAIT</source>
        <translation>Status: Unterordner werden durchsucht... BITTE WARTEN</translation>
    </message>
    <message>
        <source>Undo last rename run</source>
        <translation>Letztes Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>Preview before renaming</source>
        <translation>Vorschau vor dem Umbenennen</translation>
    </message>
    <message>
        <source>Filename Format:</source>
        <translation>Format des Dateinamens:</translation>
    </message>
    <message>
        <source>Rename all files in this path</source>
        <translation>Alle Dateien in diesem Pfad umbenennen</translation>
    </message>
    <message>
        <source>Recurse subdirectories</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>MP3 Files founded:</source>
        <translation>Gefundene MP3-Dateien:</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Run Renamer...</source>
        <translation>Umbenennen starten...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The drive %1 cannot be read.</source>
        <translation>Das Laufwerk %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 holds no MP3 files directly. &quot;Recurse subdirectories&quot; renames those of its subdirectories.</source>
        <translation>%1 enthält selbst keine MP3-Dateien. „Unterordner einbeziehen“ benennt die seiner Unterordner um.</translation>
    </message>
    <message>
        <source>There is no rename run to undo.</source>
        <translation>Es gibt kein Umbenennen, das rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>That run is still renaming. Undo it when it has ended.</source>
        <translation>Dieses Umbenennen läuft noch. Machen Sie es rückgängig, wenn es beendet ist.</translation>
    </message>
    <message>
        <source>Rename %1 MP3 files below %2 ?</source>
        <translation>%1 MP3-Dateien unterhalb von %2 umbenennen ?</translation>
    </message>
    <message>
        <source>About Quillet</source>
        <translation>Über Quillet</translation>
    </message>
    <message>
        <source>Quillet v2.0 - Win32 API Edition

This tool will rename all or only the selected files in the selected directory using the ID3 Tags (if present).</source>
        <translation>Quillet v2.0 - Win32 API Edition

Dieses Werkzeug benennt alle oder nur die ausgewählten Dateien im ausgewählten Ordner nach ihren ID3-Tags um (sofern vorhanden).</translation>
    </message>
    <message>
        <source>Error by opening the source file!
</source>
        <translation>Fehler beim Öffnen der Quelldatei!
</translation>
    </message>
    <message>
        <source>Skip the rest of such messages in this run</source>
        <translation>Weitere solche Meldungen in diesem Lauf überspringen</translation>
    </message>
</context>
<context>
    <name>QtRenamePreview</name>
    <message>
        <source>Rename in %1</source>
        <translation>Umbenennen in %1</translation>
    </message>
    <message>
        <source>Left alone:</source>
        <translation>Unverändert:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
