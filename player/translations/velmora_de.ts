<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ID_Form</name>
    <message>
        <source>Save ID3</source>
        <translation>ID3 speichern</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Fade Out Current Song</source>
        <translation>Aktuellen Titel ausblenden</translation>
    </message>
    <message>
        <source>Fade In Current Song</source>
        <translation>Aktuellen Titel einblenden</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Select waveOutSetVolume:</source>
        <translation>Lautstärke wählen:</translation>
    </message>
    <message>
        <source>Playrate:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Select Playrate:</source>
        <translation>Tempo wählen:</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Read the readme.txt file for more informations</source>
        <translation>Weitere Informationen stehen in der Datei readme.txt</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Hide &amp;Playlist</source>
        <translation>Wiedergabeliste aus&amp;blenden</translation>
    </message>
    <message>
        <source>Show &amp;Playlist</source>
        <translation>Wiedergabeliste ein&amp;blenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Instance</source>
        <translation>&amp;Neue Instanz</translation>
    </message>
    <message>
        <source>&amp;Open Playlist...</source>
        <translation>Wiedergabeliste ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Playlist...</source>
        <translation>Wiedergabeliste &amp;speichern...</translation>
    </message>
    <message>
        <source>Save Playlist &amp;As...</source>
        <translation>Wiedergabeliste speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Fast Shut Down</source>
        <translation>Schnell &amp;herunterfahren</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Playlist</source>
        <translation>&amp;Wiedergabeliste</translation>
    </message>
    <message>
        <source>Edit &amp;Tag Informations...</source>
        <translation>&amp;Tag-Informationen bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>&amp;Automatisch abspielen</translation>
    </message>
    <message>
        <source>Change &amp;Player Colors</source>
        <translation>&amp;Farben des Players ändern</translation>
    </message>
    <message>
        <source>&amp;Forecolor...</source>
        <translation>&amp;Vordergrundfarbe...</translation>
    </message>
    <message>
        <source>&amp;Backcolor...</source>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>&amp;Fade In/Out Options</source>
        <translation>&amp;Ein- und Ausblenden</translation>
    </message>
    <message>
        <source>Select Fade &amp;In Time...</source>
        <translation>&amp;Einblendzeit wählen...</translation>
    </message>
    <message>
        <source>Select Fade &amp;Out Time...</source>
        <translation>&amp;Ausblendzeit wählen...</translation>
    </message>
    <message>
        <source>&amp;Play Next Track When Fade Out</source>
        <translation>&amp;Nächsten Titel nach dem Ausblenden spielen</translation>
    </message>
    <message>
        <source>&amp;Player TopMost</source>
        <translation>&amp;Player immer im Vordergrund</translation>
    </message>
    <message>
        <source>Play&amp;list TopMost</source>
        <translation>Wiedergabe&amp;liste immer im Vordergrund</translation>
    </message>
    <message>
        <source>Hide &amp;Taskbar</source>
        <translation>&amp;Taskleiste ausblenden</translation>
    </message>
    <message>
        <source>Change &amp;Audio Settings...</source>
        <translation>A&amp;udioeinstellungen ändern...</translation>
    </message>
    <message>
        <source>Change &amp;Display Settings...</source>
        <translation>A&amp;nzeigeeinstellungen ändern...</translation>
    </message>
    <message>
        <source>Change &amp;Windows Logo</source>
        <translation>&amp;Windows-Logo ändern</translation>
    </message>
    <message>
        <source>System &amp;Info...</source>
        <translation>System&amp;informationen...</translation>
    </message>
    <message>
        <source>&amp;MP3 Toolz</source>
        <translation>&amp;MP3-Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Quillet...</source>
        <translation>&amp;Quillet...</translation>
    </message>
    <message>
        <source>&amp;Dorvane...</source>
        <translation>&amp;Dorvane...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contact &amp;Tarvish...</source>
        <translation>&amp;Tarvish kontaktieren...</translation>
    </message>
    <message>
        <source>&amp;About Velmora&apos;98...</source>
        <translation>Ü&amp;ber Velmora&apos;98...</translation>
    </message>
    <message>
        <source>&amp;About Velmora&apos;98 (Win98 version)...</source>
        <translation>Über Velmora&apos;98 (&amp;Win98-Version)...</translation>
    </message>
    <message>
        <source>About &amp;Quillet&apos;98...</source>
        <translation>Über &amp;Quillet&apos;98...</translation>
    </message>
    <message>
        <source>About &amp;Dorvane&apos;98...</source>
        <translation>Über &amp;Dorvane&apos;98...</translation>
    </message>
    <message>
        <source>&amp;Add To Playlist</source>
        <translation>Zur Wiedergabeliste &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Add Directory...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove From Playlist</source>
        <translation>Aus der Wiedergabeliste &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>All &amp;But Selected</source>
        <translation>Alle au&amp;ßer den ausgewählten</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Ausgewählte</translation>
    </message>
    <message>
        <source>&amp;Dead Files</source>
        <translation>&amp;Verschwundene Dateien</translation>
    </message>
</context>
<context>
    <name>PlayerCommandLine</name>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>This file or folder does not exist:</source>
        <translation>Diese Datei oder dieser Ordner existiert nicht:</translation>
    </message>
    <message>
        <source>These files or folders do not exist:</source>
        <translation>Diese Dateien oder Ordner existieren nicht:</translation>
    </message>
    <message>
        <source>Only files on this computer can be played, not:</source>
        <translation>Nur Dateien auf diesem Computer können gespielt werden, nicht:</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>Add ...</source>
        <translation>Hinzufügen ...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove ...</source>
        <translation>Entfernen ...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Playlist</source>
        <translation>&amp;Neue Wiedergabeliste</translation>
    </message>
    <message>
        <source>&amp;Open Playlist...</source>
        <translation>Wiedergabeliste ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Playlist...</source>
        <translation>Wiedergabeliste &amp;speichern...</translation>
    </message>
    <message>
        <source>Save Playlist &amp;As...</source>
        <translation>Wiedergabeliste speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit ID3 &amp;Tag...</source>
        <translation>ID3-&amp;Tag bearbeiten...</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>S&amp;ortieren</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>Reihenfolge um&amp;drehen</translation>
    </message>
    <message>
        <source>R&amp;andomize</source>
        <translation>&amp;Mischen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Unselect All</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>&amp;Dock Me!</source>
        <translation>&amp;Andocken!</translation>
    </message>
</context>
</TS>
