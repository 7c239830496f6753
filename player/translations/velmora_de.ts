<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About Velmora&apos;98</source>
        <translation>Über Velmora&apos;98</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>Velmora&apos;98 - the MP3 and multimedia player of the Velmora suite</source>
        <translation>Velmora&apos;98 - der MP3- und Multimedia-Player der Velmora-Suite</translation>
    </message>
    <message>
        <source>Velmora&apos;98 - plays your MP3s, videos and MIDI files, by Tarvish</source>
        <translation>Velmora&apos;98 - spielt Ihre MP3s, Videos und MIDI-Dateien, von Tarvish</translation>
    </message>
    <message>
        <source>Written by Tarvish - click to go on</source>
        <translation>Geschrieben von Tarvish - zum Fortfahren klicken</translation>
    </message>
    <message>
        <source>Contact the author:</source>
        <translation>Den Autor kontaktieren:</translation>
    </message>
    <message>
        <source>Velmora&apos;98, Quillet&apos;98 and Dorvane&apos;98 are written by Tarvish.

Bug reports, questions and ideas are welcome on the
project&apos;s issue tracker. Please say which program and
version you use (Help, About) and what you did.</source>
        <translation>Velmora&apos;98, Quillet&apos;98 und Dorvane&apos;98 sind von Tarvish geschrieben.

Fehlerberichte, Fragen und Ideen sind im Issue-Tracker
des Projekts willkommen. Bitte nennen Sie Programm und
Version (Hilfe, Über) und was Sie getan haben.</translation>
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
        <source>About Dorvane98</source>
        <translation>Über Dorvane98</translation>
    </message>
    <message>
        <source>Dorvane v2.0 - Win32 API Edition

This tool will scan a drive (including subdirectories) for MP3s and creates a text database containing the list with all MP3s founded, using the ID3 Tags. This database can then be imported in any word-processing app like WinWord saving you a lot of time when u want to archive your MP3s, or if u want to create a cover for MP3-CDs.</source>
        <translation>Dorvane v2.0 - Win32 API Edition

Dieses Werkzeug durchsucht ein Laufwerk (samt Unterordnern) nach MP3s und legt eine Textdatenbank mit der Liste aller gefundenen MP3s an, nach ihren ID3-Tags. Diese Datenbank lässt sich in jede Textverarbeitung wie WinWord übernehmen und spart Ihnen viel Zeit, wenn Sie Ihre MP3s archivieren oder ein Cover für MP3-CDs gestalten wollen.</translation>
    </message>
</context>
<context>
    <name>Fades</name>
    <message>
        <source>Velmora - Speed: %1%</source>
        <translation>Velmora - Tempo: %1%</translation>
    </message>
    <message>
        <source>Choose A Filename !!!</source>
        <translation>Wählen Sie einen Dateinamen !!!</translation>
    </message>
</context>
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
    <name>MainFormCommands</name>
    <message>
        <source>Enter Fade In Time (milliseconds):</source>
        <translation>Einblendzeit eingeben (Millisekunden):</translation>
    </message>
    <message>
        <source>Enter Fade Out Time (milliseconds):</source>
        <translation>Ausblendzeit eingeben (Millisekunden):</translation>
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
        <source>Show &amp;Taskbar</source>
        <translation>&amp;Taskleiste einblenden</translation>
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
    <name>MediaEngine</name>
    <message>
        <source>Cannot play this file: </source>
        <translation>Diese Datei kann nicht gespielt werden: </translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The synthesizer could not start</source>
        <translation>Der Synthesizer konnte nicht starten</translation>
    </message>
    <message>
        <source>No General MIDI sound font is installed</source>
        <translation>Es ist keine General-MIDI-Soundfont installiert</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unknown or damaged file format</source>
        <translation>Unbekanntes oder beschädigtes Dateiformat</translation>
    </message>
    <message>
        <source>No audio or video to play</source>
        <translation>Kein Ton oder Bild zum Abspielen</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Keine Tonausgabe</translation>
    </message>
    <message>
        <source>No video output</source>
        <translation>Keine Bildausgabe</translation>
    </message>
    <message>
        <source>The playback engine did not start</source>
        <translation>Die Wiedergabe-Engine ist nicht gestartet</translation>
    </message>
    <message>
        <source>No sound output could be opened: </source>
        <translation>Keine Tonausgabe ließ sich öffnen: </translation>
    </message>
    <message>
        <source>no sound server is running and no sound card answered</source>
        <translation>kein Tonserver läuft, und keine Soundkarte hat geantwortet</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>This playlist could not be read:</source>
        <translation>Diese Wiedergabeliste konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>These playlists could not be read:</source>
        <translation>Diese Wiedergabelisten konnten nicht gelesen werden:</translation>
    </message>
</context>
<context>
    <name>O_S_File</name>
    <message>
        <source>An error occured during loading playlist</source>
        <translation>Beim Laden der Wiedergabeliste ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occured during saving playlist</source>
        <translation>Beim Speichern der Wiedergabeliste ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Error: No files in the playlist</source>
        <translation>Fehler: Keine Dateien in der Wiedergabeliste</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Playlist Files (*.pl3)</source>
        <translation>Wiedergabelisten (*.pl3)</translation>
    </message>
    <message>
        <source>M3U Playlists (*.m3u;*.m3u8)</source>
        <translation>M3U-Wiedergabelisten (*.m3u;*.m3u8)</translation>
    </message>
    <message>
        <source>Tarvish 98 - Choose playlist to load:</source>
        <translation>Tarvish 98 - Wiedergabeliste zum Laden wählen:</translation>
    </message>
    <message>
        <source>Tarvish 98 - Choose playlist name to save:</source>
        <translation>Tarvish 98 - Namen der Wiedergabeliste zum Speichern wählen:</translation>
    </message>
    <message>
        <source>not a playlist</source>
        <translation>keine Wiedergabeliste</translation>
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
    <message>
        <source>Playlist Editor:</source>
        <translation>Wiedergabeliste bearbeiten:</translation>
    </message>
</context>
<context>
    <name>PlaylistBytes</name>
    <message>
        <source>larger than %1 MiB, too large for a playlist</source>
        <translation>größer als %1 MiB, zu groß für eine Wiedergabeliste</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>PlaylistCommands</name>
    <message>
        <source>No items in the playlist !!</source>
        <translation>Keine Einträge in der Wiedergabeliste !!</translation>
    </message>
    <message>
        <source>This name holds a NUL byte, which no file name can; it was left out:</source>
        <translation>Dieser Name enthält ein NUL-Byte, das kein Dateiname enthalten kann; er wurde ausgelassen:</translation>
    </message>
    <message>
        <source>These names hold a NUL byte, which no file name can; they were left out:</source>
        <translation>Diese Namen enthalten ein NUL-Byte, das kein Dateiname enthalten kann; sie wurden ausgelassen:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
</context>
<context>
    <name>SearchDIR</name>
    <message>
        <source>Choose files to add to playlist (multiselect support):</source>
        <translation>Dateien für die Wiedergabeliste wählen (Mehrfachauswahl möglich):</translation>
    </message>
    <message>
        <source>Multimedia Files (*.avi,*.mpg,*.wav,*.mid,*.mod)</source>
        <translation>Multimedia-Dateien (*.avi,*.mpg,*.wav,*.mid,*.mod)</translation>
    </message>
    <message>
        <source>MPEG1 Layer 3 Files (*.mp3)</source>
        <translation>MPEG1-Layer-3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Subdirectories will be automatically searched for MP3s!!!</source>
        <translation>Unterordner werden automatisch nach MP3s durchsucht!!!</translation>
    </message>
    <message>
        <source> %1 directories has(ve) been searched.
<byte value="xd"/> %2 file(s) has(ve) been found.</source>
        <translation> %1 Ordner wurde(n) durchsucht.
<byte value="xd"/> %2 Datei(en) wurde(n) gefunden.</translation>
    </message>
</context>
<context>
    <name>SystemToolCommands</name>
    <message>
        <source>Velmora will shut down your computer very quick.
Running appz will NOT be able to save any data to disk !

Do you still want to continue?</source>
        <translation>Velmora fährt Ihren Computer sehr schnell herunter.
Laufende Programme können KEINE Daten mehr speichern !

Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The computer was not switched off: %1</source>
        <translation>Der Computer wurde nicht ausgeschaltet: %1</translation>
    </message>
    <message>
        <source>Linux shows no start-up or shut-down logo that Velmora could change, so nothing was changed.</source>
        <translation>Linux zeigt kein Start- oder Herunterfahr-Logo, das Velmora ändern könnte, daher wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>TagEditor</name>
    <message>
        <source>No file in player!</source>
        <translation>Keine Datei im Player!</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>No Files in Playlist</source>
        <translation>Keine Dateien in der Wiedergabeliste</translation>
    </message>
    <message>
        <source>Can&apos;t open file for writing!</source>
        <translation>Die Datei kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Can&apos;t write the tag to the file!</source>
        <translation>Das Tag kann nicht in die Datei geschrieben werden!</translation>
    </message>
    <message>
        <source>ID3v1 of a file that also has an ID3v2 tag</source>
        <translation>ID3v1 einer Datei, die auch ein ID3v2-Tag hat</translation>
    </message>
</context>
</TS>
