<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>This rules...</source>
        <translation>Das ist spitze...</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>Database Formatting:</source>
        <translation>Format der Datenbank:</translation>
    </message>
    <message>
        <source>Append database to file</source>
        <translation>Datenbank an die Datei anhängen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The Expected Error Occured</source>
        <translation>Der erwartete Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Switch the computer off now? Programs that are still running will not be able to save their work.</source>
        <translation>Den Computer jetzt ausschalten? Programme, die noch laufen, können ihre Arbeit nicht mehr speichern.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Use &quot; limitation</source>
        <translation>Begrenzung durch &quot; verwenden</translation>
    </message>
</context>
<context>
    <name>QtScannerDialogs</name>
    <message>
        <source>Select filename where database should be saved:</source>
        <translation>Dateinamen wählen, unter dem die Datenbank gespeichert werden soll:</translation>
    </message>
    <message>
        <source>Database Text Files (*.txt)</source>
        <translation>Datenbank-Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select directory or drive to be scanned for MP3s...</source>
        <translation>Ordner oder Laufwerk wählen, das nach MP3s durchsucht werden soll...</translation>
    </message>
</context>
<context>
    <name>ScanRunner</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1: will not write the database over an MP3 file</source>
        <translation>%1: Die Datenbank wird nicht über eine MP3-Datei geschrieben</translation>
    </message>
    <message>
        <source>Error creating database...
%1: %2</source>
        <translation>Fehler beim Anlegen der Datenbank...
%1: %2</translation>
    </message>
    <message>
        <source>Error writing database...</source>
        <translation>Fehler beim Schreiben der Datenbank...</translation>
    </message>
    <message>
        <source>Finished searching.</source>
        <translation>Suche beendet.</translation>
    </message>
    <message>
        <source>Would you like to view the database ?</source>
        <translation>Möchten Sie die Datenbank ansehen ?</translation>
    </message>
    <message>
        <source>No viewer could be started. The database is %1</source>
        <translation>Es konnte kein Anzeigeprogramm gestartet werden. Die Datenbank ist %1</translation>
    </message>
</context>
</TS>
