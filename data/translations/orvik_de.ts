<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Client für Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Gemacht mit</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>von den Orvik-Entwicklern</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>von den Machern von</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Überwachen Sie den Zustand Ihrer USV, legen Sie Regeln zum Herunterfahren fest und erhalten Sie Benachrichtigungen bei Stromereignissen.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Alle Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Alle Orvik-Daten vergessen …</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Debug-Protokoll senden</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Diagnosebericht</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Den Namen dieses Computers und die Benutzernamen der Server weglassen</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Welches Problem tritt auf?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Bitte beschreiben Sie das Problem</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Debug-Protokoll senden</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Bericht speichern …</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Denselben Bericht in eine Datei speichern, um ihn einem Fehlerbericht beizufügen</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Debug-Informationen werden gesammelt …</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Wird an den Server gesendet …</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Senden fehlgeschlagen: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Bericht gespeichert unter </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Der Bericht konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Alle Einstellungen werden auf ihre Standardwerte zurückgesetzt. Ihre Server und Regeln bleiben unverändert.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Einstellungen, Server, Regeln, Verlauf, die Passwörter der Server im Schlüsselbund und der Autostart-Eintrag: alles, bevor Sie beenden.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Ein Bericht, der hilft, ein Problem zu finden: Orviks Version, seine Einstellungen, Ihre Server und Regeln (ohne Passwörter), was jeder Server jetzt antwortet, und die letzten Protokollzeilen.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Debug-Protokoll wird gesendet</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 muss eine http://- oder https://-Adresse sein</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 darf keinen Benutzernamen und kein Passwort enthalten: tragen Sie das Token in sein Feld ein</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>Der Kanal braucht einen Namen</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Die Serveradresse</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>Das Thema muss aus 1 bis 64 Buchstaben, Ziffern, „-“ oder „_“ bestehen</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify braucht das Token der Anwendung</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>Die Adresse des Webhooks</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>Die Methode muss POST, PUT oder PATCH sein</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>Der Name des Headers darf nur Buchstaben, Ziffern und „-“ enthalten</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Nennen Sie den Header, der das Token trägt (zum Beispiel Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>Das Token muss aus einer Zeile bestehen</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Der SMTP-Server fehlt</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>Der Port muss zwischen 1 und 65535 liegen</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>Der Absender muss eine einzelne Adresse sein, etwa ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Geben Sie mindestens einen Empfänger an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>„%1“ ist keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Das Passwort für %1 fehlt</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>Der Benutzername muss aus einer Zeile bestehen</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Stromausfall</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Strom wiederhergestellt</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Kritische Batterie</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Batterie muss ersetzt werden</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Überlast</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Erzwungenes Herunterfahren</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Herunterfahren läuft</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Server getrennt</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Server wieder verbunden</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Eine Regel wurde ausgeführt</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik gestartet</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik beendet</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation>Verlauf ist aus</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Einstellungen sind nicht gespeichert</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>USV-Steuerung: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Über Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Alle Orvik-Daten vergessen</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Alles vergessen, was Orvik auf diesem Computer speichert, und beenden?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Orviks Datenordner</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 Server</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Vergessen und beenden</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>Schlüsselbund: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>Autostart-Eintrag: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Überwacht Ihre USV über NUT-Server und fährt diesen Computer bei einem Stromausfall sauber herunter.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Dies wird gelöscht und kann nicht wiederhergestellt werden:
• Ihre Einstellungen, Server und Regeln sowie der Verlauf Ihrer USVs, in %1
• die Passwörter Ihrer Server im Schlüsselbund (%2)
• der Eintrag, der Orvik bei der Anmeldung startet, %3

Orvik selbst bleibt installiert und beginnt beim nächsten Mal von vorn.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n Server</numerusform>
            <numerusform>%n Server</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>„%1“ ist ein Platzhalter, nicht das Datum der Batterie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>„%1“ liegt in der Zukunft</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>das von Ihnen eingegebene Datum</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Noch nicht genug Ausfälle für eine Aussage (%1 von 3 nötigen, die je mindestens 5 % der Ladung verbrauchen)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>vor einem Jahr</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>beim ersten dieser Ausfälle</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Etwa dieselbe Restlaufzeit wie %1 bei gleicher Last</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Etwa %1 % weniger Restlaufzeit als %2 bei gleicher Last</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Etwa %1 % mehr Restlaufzeit als %2 bei gleicher Last</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Batteriepflege</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Eingesetzt am</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source> years</source>
        <translation> Jahre</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Ersetzen nach</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Vierteljährlich (Jan., Apr., Jul., Okt.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>Tag </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Nicht angehakt: das Datum, das die USV meldet (battery.date, sonst battery.mfr.date). „Ich habe die Batterie ersetzt“ auf der Statuskarte setzt das heutige Datum.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Ein kurzer Batterietest, wenn die USV einen anbietet und der Benutzer ihn ausführen darf (instcmds in upsd.users). Im Batteriebetrieb, unter 90 % Ladung oder innerhalb einer Stunde nach einem Ausfall wird er übersprungen und am nächsten Tag erneut versucht. Seine Zeit im Batteriebetrieb startet keine Regel und wird nicht gemeldet.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Batterie eingesetzt am</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Ersetzen nach (Jahren)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Batterie-Selbsttest</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Batterie von %1 ersetzen</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 Batterie von %1 bald zu ersetzen</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>Ihre Batterie wurde am %1 eingesetzt (vor %2, laut %3); ersetzen Sie sie bis %4. Danach wählen Sie „Ich habe die Batterie ersetzt“ auf ihrer Karte im Statusfenster.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Batterietest auf %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. Die Batterie trägt die Last bei einem Ausfall vielleicht nicht.</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Mein Telefon</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Alarme über diesen Kanal senden</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Zusätzliche CA-Zertifikate</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Nur für einen Server mit eigener CA (eine PEM-Datei)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>CA-Zertifikate</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Ruhezeit: kein anderes Ereignis von</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Test senden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Zugriffstoken (optional)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Zugriffstoken</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>Zugriffstoken</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Anwendungstoken</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>Anwendungstoken</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Webhook-Adresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>Webhook-Adresse</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>JSON-Inhalt</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Platzhalter: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Token-Header</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Header-Wert</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>Header-Wert</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (meist Port 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS beim Verbinden (meist Port 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Leer: keine Anmeldung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (immer gesendet)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 minimal</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 niedrig</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 normal</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 hoch</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 dringend</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Ein erzwungenes Herunterfahren, eine kritische Batterie und ein laufendes Herunterfahren werden immer gesendet, auch in der Ruhezeit. Ein Alarm, der nicht zugestellt werden kann, wird aufbewahrt (die letzten 500) und mit seiner Uhrzeit gesendet, sobald der Kanal wieder antwortet.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Jeder wird als JSON-Text eingesetzt und gehört daher in Anführungszeichen; {critical} ist true oder false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Ruhe ab</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Ruhe bis</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Test wird gesendet</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 Ereignis</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>Ruhe %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Zugestellt: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n Ereignis</numerusform>
            <numerusform>%n Ereignisse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Alarmkanäle</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Entfernen …</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Test senden</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: Alarmkanal %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ Der Schlüsselbund hat das Geheimnis des Kanals nicht angenommen, daher wurde „%1“ nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Kanal entfernen</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Den Kanal „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ Der Kanal wurde entfernt, aber sein Geheimnis bleibt im Schlüsselbund: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Stromereignisse gehen auch an diese: ntfy, Gotify, jeden Webhook (Home Assistant, Discord, Slack …) und E-Mail. Token und Passwörter liegen im Schlüsselbund.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Seine Einstellungen und sein Geheimnis im Schlüsselbund werden gelöscht, ebenso die Alarme, die er noch nicht zugestellt hat.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Alarmkanäle</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Test wird gesendet</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>Batterieladung %1 %2 %</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>Batterieladung ist %1 %</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>Restlaufzeit %1 %2 Minuten</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>Restlaufzeit ist %1 Minuten</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>USV ist im Batteriebetrieb</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>USV läuft im Batteriebetrieb</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>USV meldet schwache Batterie</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>USV-Batterie ist kritisch schwach</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>USV-Last %1 %2 %</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>USV-Last ist %1 %</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>Batterieladung %1 %2 % UND Restlaufzeit %1 %3 Minuten</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Batterie bei %1 % mit %2 Minuten Restlaufzeit</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>USV-Server ordnet ein erzwungenes Herunterfahren an (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>Der USV-Server hat ein erzwungenes Herunterfahren angeordnet</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Nur benachrichtigen</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Jetzt herunterfahren</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Verzögert herunterfahren</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>nur benachrichtigen</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>das Skript ausführen</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>diesen %1 herunterfahren</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>diesen %1 nach 1 Sekunde herunterfahren</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>diesen %1 nach %2 Sekunden herunterfahren</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>diesen %1 in den Ruhezustand versetzen</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 Netzteil dieses %1s ist noch sicher</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n Netzteil dieses %1s ist noch sicher</numerusform>
            <numerusform>%n Netzteile dieses %1s sind noch sicher</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (%2 nötig): vorerst kein Herunterfahren.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>Automatisches Herunterfahren ist aus: speichern Sie Ihre Arbeit und fahren Sie diesen %1 jetzt herunter.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Heartbeat-Überwachung</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Heartbeat-Überwachung aktivieren</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>Heartbeat-URL</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Heartbeat-Intervall (Minuten)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ Keine http- oder https-Adresse: es wird kein Heartbeat gesendet</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Regelmäßige HTTP-GET-Anfragen an eine URL zur Zustandsüberwachung senden (z. B. status.example.com, Uptime-Monitoring-Dienste)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>Letzte Stunde</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (min. %1, max. %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Keine Daten für diesen Zeitraum</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>Batteriebetrieb</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Strom wiederhergestellt</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Batterie ersetzen</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Überlast</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Erzwungenes Herunterfahren</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Verbindung wiederhergestellt</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Daten veraltet</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Daten aktuell</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Regel ausgelöst</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik gestartet</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik beendet</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Batterietest</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Batterie ersetzt</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren …</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Messwerte dieses Servers …</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Unten gezeigte Ereignisse …</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Schattiert: orange, im Batteriebetrieb bei einem Ausfall; lila, ein Batterie-Selbsttest.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Ereignisse &amp;von:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Alle Server</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Laufzeittrend, letztes Jahr: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 vergleichbare Ausfälle und Tests)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Laufzeittrend: der Verlauf kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 Messwerte.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik-Ereignisse.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Ereignisse von</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Art des Ereignisses</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation>USV</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Jede USV, die UPower liest, wird bereits überwacht.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>USV dieses Computers bearbeiten</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>USV dieses Computers hinzufügen</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Stattdessen einen NUT-Server hinzufügen …</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>UPower kann von diesem Build nicht gelesen werden</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>USV dieses %1s</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, daher kann keine USV dieses Computers gelesen werden. UPower gehört zum Desktop: sobald es läuft, erscheint die USV hier.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower findet keine USV. Stecken Sie das USB-Kabel der USV in diesen Computer. Läuft hier ein NUT-Treiber für sie, belegt der Treiber das Gerät und UPower kann es nicht lesen: fügen Sie stattdessen den NUT-Server dieses Computers (localhost) hinzu.</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>Die USV-Geräte, die UPower an den eigenen Anschlüssen (USB) dieses %1s liest. Orvik verfolgt die gewählte auch über Aus- und Wiedereinstecken hinweg.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Wenn UPower im Batteriebetrieb vor einer schwachen Batterie warnt, fährt Orvik diesen %1 herunter</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>USV-Geräte</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Server hinzufügen …</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Herunterfahren abbrechen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Status anzeigen …</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf …</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Server verwalten …</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Regeln verwalten …</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Über Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Website besuchen …</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Herunterfahren abbrechen (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 läuft jetzt im Batteriebetrieb (%2 % verbleibend)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 läuft jetzt im Batteriebetrieb</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Stromausfall</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Strom wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 läuft wieder mit Netzstrom</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>Die Batterie von %1 ist kritisch schwach bei %2 %</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>Die Batterie von %1 ist kritisch schwach</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (noch etwa %n Minute)</numerusform>
            <numerusform> (noch etwa %n Minuten)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Warnung: Batterie schwach</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Batteriewechsel nötig</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 meldet, dass die Batterie ersetzt werden muss</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 USV überlastet</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 ist überlastet – Stromverbrauch sofort verringern</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Erzwungenes Herunterfahren</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 hat alle Computer an der USV angewiesen herunterzufahren (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Server getrennt</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Verbindung zum NUT-Server „%1“ verloren</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Server wieder verbunden</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>Verbindung zum NUT-Server „%1“ wiederhergestellt</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 USV getrennt</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>Die USV „%1“ dieses Computers ist ausgesteckt, oder UPower liest sie nicht mehr</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ USV wieder verbunden</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>Die USV „%1“ dieses Computers ist eingesteckt und wird wieder gelesen</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Aktualisierungsintervall (Sekunden)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Aktualisierungsintervall:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Wie oft der USV-Status abgefragt wird (mindestens 5 Sekunden)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Benachrichtigungen bei Statusänderungen</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Ton beim Auslösen einer Regel</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Benachrichtigt werden, wenn sich der USV-Status ändert oder Regeln auslösen</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>NUT für diese USV einrichten</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>USV:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Name in NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Anderen Computern im Netzwerk erlauben, diese USV zu lesen</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Orvik erlauben, die Einstellungen der USV zu ändern und ihre Befehle auszuführen</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Bei Rückkehr des Stroms wieder starten (die USV schaltet ihren Ausgang nach einem Herunterfahren ab)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Von NUT auf diesem Computer bereitgestellt. Orvik überwacht %1 auf localhost als Benutzer orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>USV</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT auf diesem Computer)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT stellt die USV bereit, aber ihr Passwort konnte nicht im Schlüsselbund gespeichert werden: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT stellt diese USV auf diesem Computer bereit: ihre Befehle und Einstellungen, die anderen Computer, die sie versorgt, und ein sauberes Ausschalten am Ende eines Ausfalls. Die Dateien von NUT werden zuerst gesichert und zurückgelegt, falls etwas fehlschlägt. Sie werden einmal nach einem Administratorpasswort gefragt.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>Am Ende eines Herunterfahrens im Batteriebetrieb weist NUT die USV an, ihren Ausgang abzuschalten; kehrt der Strom zurück, schaltet die USV ihn wieder ein, und der Computer startet, wenn „Restore on AC power loss“ in seiner Firmware auf „Power On“ steht.</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Auf diesem Computer: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Herunterfahren abbrechen</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Dieser %1 fährt in %2 herunter (Regel „%3“).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>der Schlüsselbund des Systems (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>dass ein Secret-Service-Schlüsselbund läuft und entsperrt ist</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>Schlüsselbund</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>In der Taskleiste anzeigen</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Skript nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Skript konnte nicht ausgeführt werden: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>Skript endete mit dem Code %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: Fehler</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Systemsteuerung der Stromversorgung</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik darf diesen Computer herunterfahren</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Ausprobieren: fragt Sie, bevor etwas herunterfährt.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Orvik bittet das System, auszuschalten oder in den Ruhezustand zu gehen, wie es das Menü des Desktops tut. Details: über %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Herunterfahren testen</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Diese USV versorgt diesen %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Netzteile, die sie versorgt:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Wie viele Netzteile dieses %1s die USV versorgt. Ein %1 mit zwei Netzteilen an zwei USVs: 1 für jede USV.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Netzteile, die diese USV versorgt</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>als NAME anmelden</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>das Passwort, aus der ersten Zeile von FILE oder der Standardeingabe</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>den Status nach jeder Abfrage erneut ausgeben, bis zum Abbruch</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>LOGIN bei der USV als ein Computer, den sie versorgt; NUMLOGINS ausgeben</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (Standard, wie in Orvik) oder off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>auch der Zertifizierungsstelle in FILE (PEM) vertrauen</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>nur dem Zertifikat mit diesem SHA-256-Fingerabdruck vertrauen</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>die Sofortbefehle und änderbaren Einstellungen der USV auflisten</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>einen Sofortbefehl ausführen und sein Ergebnis ausgeben</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>eine änderbare Variable setzen und das Ergebnis ausgeben</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>statt eines Servers die USV-Geräte von UPower auf diesem Computer auflisten,
oder eines (nach Seriennummer oder nativem Pfad) als JSON-Status ausgeben;
mit --watch erneut bei jeder Änderung</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>diese Hilfe ausgeben</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>die Version ausgeben</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Fragt einen NUT-Server, was Orvik sehen würde: ohne USV seine USV-Tabelle, mit einer den
Status der USV als eine Zeile JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Rückgabewert: 0 Erfolg, 1 Fehler oder Ablehnung, 2 falscher Aufruf. Siehe orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Push-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Push-Benachrichtigungen aktivieren</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>Gruppen-ID oder Geräte-ID</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Geben Sie eine Gruppen-ID oder eine Geräte-ID ein – die API erkennt beides automatisch</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Optionale Felder</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>Symbol-URL (optional)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Gruppentyp (optional)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Ereignisbenachrichtigungen</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Bei Stromausfall benachrichtigen</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Bei Stromrückkehr benachrichtigen</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Bei schwacher Batterie benachrichtigen</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Bei Servertrennung benachrichtigen</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Bei Serververbindung benachrichtigen</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Bei erzwungenem Herunterfahren benachrichtigen</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Testbenachrichtigung senden</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>Über Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex ist ein einfacher Push-Benachrichtigungsdienst.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Im App Store herunterladen</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>API-Dokumentation</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Orvik-Testbenachrichtigung</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Testbenachrichtigung erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>Symbol-URL: eigenes Symbol für Benachrichtigungen
Gruppentyp: Thread-/Gruppenkennung zum Ordnen der Benachrichtigungen</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Ihre Push-Benachrichtigungen funktionieren! Sie erhalten Alarme, wenn sich der Status Ihrer USV ändert.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Testbenachrichtigung wird gesendet</translation>
    </message>
    <message>
        <source>token</source>
        <translation>Token</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>&lt;b&gt;⚠️ Advanced Feature: Scripts run with your user permissions&lt;/b&gt;</source>
        <translation>&lt;b&gt;⚠️ Fortgeschrittene Funktion: Skripte laufen mit Ihren Benutzerrechten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Passwortloses sudo für das Notabschalten einrichten:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Öffnen Sie ein Terminal und führen Sie aus:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Fügen Sie diese Zeile am Ende hinzu (ersetzen Sie &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Speichern und beenden (Strg+O, Enter, Strg+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Beispielskript für ein hartes Notabschalten:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Skript auswählen</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Skripte (*.sh *.bash);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Regelinformationen</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>z. B. Notabschaltung</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Regelname</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Server auswählen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Art der Bedingung</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Restlaufzeit</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>Die Bedingung muss während der Haltezeit erfüllt bleiben, bevor die Regel auslöst</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Wählen Sie ein Skript</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Skriptpfad</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Dies fährt Ihren %1 herunter, wenn die Regel auslöst</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Benachrichtigung anzeigen</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Leer lassen für die Standardnachricht</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Eigene Nachricht</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Regelvorschau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Um Befehle mit Administratorrechten auszuführen, verwenden Sie sudo in Ihrem Skript. Passwortloses sudo für bestimmte Befehle richten Sie in /etc/sudoers ein.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Warnung: Hartes Abschalten kann zu Datenverlust oder beschädigten Dateien führen. Nur bei einem Stromausfall im Notfall verwenden. Testen Sie Ihr Skript, bevor Sie sich darauf verlassen!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Wählen Sie einen Server</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Geben Sie eine endliche Dezimalzahl ein (etwa 20 oder 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Geben Sie eine ganze Zahl von Sekunden ein</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>Die Verzögerung darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Wählen Sie ein Skript</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>Die Haltezeit darf nicht negativ sein</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>USV meldet keine Last</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>USV meldet keine Batterieladung</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>USV meldet keine Restlaufzeit</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (Regel ist deaktiviert)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>WÜRDE AUSLÖSEN</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Würde nicht auslösen</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Wenn %1 für %2 Sekunden auf %3, dann %4, mit einer Benachrichtigung</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Wenn %1 für %2 Sekunden auf %3, dann %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Wenn %1 für %2 Sekunden, dann %3, mit einer Benachrichtigung</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Wenn %1 für %2 Sekunden, dann %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>vor %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>vor %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>vor %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>vor %1 d</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Keine Daten von %1 – der Server ist vielleicht getrennt</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>USV-Status: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Aktuelle Last: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Aktuelle Ladung: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Aktuelle Restlaufzeit: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>Restlaufzeit</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>USV meldet nicht: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Ladung: %1, Restlaufzeit: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regeln zum Herunterfahren</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Regel hinzufügen …</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Keine Server</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Fügen Sie zuerst einen Server hinzu, bevor Sie Regeln erstellen</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Keine Regeln</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Fügen Sie eine Regel hinzu, um Aktionen anhand des USV-Status zu automatisieren</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Nicht zugeordnete Regeln</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>%1 s Haltezeit</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Benachrichtigen</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Zuletzt: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Regel mit den aktuellen USV-Daten testen</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Diese Regel deaktivieren</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Diese Regel aktivieren</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Diese Regel löschen</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Server bearbeiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Überwachung aktivieren</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Nur System-CAs</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA-Datei</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>CA-Zertifikat</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>PEM-Zertifikate (*.pem *.crt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Vertraut</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Ohne Verschlüsselung verbinden</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Dem neuen Zertifikat vertrauen</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Serverinformationen</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>z. B. Büro-USV</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>USV-Gerät</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Aktuelles USV-Gerät</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>Der USV-Name ist schreibgeschützt. Klicken Sie auf „Verbindung testen“, um ihn zu ändern.</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>USV-Gerät auswählen</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>Der Name in [Klammern] ist die Gerätekennung, die NUT verwendet</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Anmeldung (erforderlich)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Anmeldung (optional)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Nur nötig, wenn Ihr NUT-Server eine Anmeldung verlangt.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: wählen Sie oben eine aus.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Fehler im Schlüsselbund</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik meldet sich bei der USV an, damit ihr Server auf diesen %1 wartet, bevor er den Strom abschaltet, und fährt ihn herunter, wenn die USV kritisch ist. Dazu braucht es einen Benutzer und ein Passwort des Servers.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Wenn angeboten: TLS, sobald der Server es hat, geprüft. Erforderlich: nie ohne TLS verbinden. Aus: unverschlüsselt, wie NUT es schon immer spricht.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>USV-Geräteerkennung erforderlich
Klicken Sie oben auf „Verbindung testen“, um die USV-Geräte Ihres Servers zu finden</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Sie müssen die Verbindung testen, damit Ihr USV-Gerät automatisch erkannt und ausgewählt wird. Die manuelle Eingabe ist gesperrt, um Tippfehler zu vermeiden.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Um das USV-Gerät zu ändern, klicken Sie auf „Verbindung testen“, um verfügbare Geräte zu finden</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Wählen Sie das zu überwachende USV-Gerät. Der Name in [Klammern] ist die eigentliche Gerätekennung.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>Eine USV, die diesen %1 versorgt, braucht einen Benutzer ihres NUT-Servers, der sich als Monitor anmelden darf („upsmon“ in der upsd.users des Servers).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Nur das Zertifikat mit SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Zugangsdaten werden sicher gespeichert in %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Verbindung wird getestet</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Das vertraute Zertifikat vergessen</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>z. B. 192.168.1.100 oder ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Erzwungenes Herunterfahren</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Batteriebetrieb</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Dieser %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Nicht verschlüsselt</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Verschlüsselung verfügbar: zum Einschalten bearbeiten</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>1 USV gefunden</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Verbunden, aber keine USV-Geräte gefunden</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Verbindung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Ungültige Portnummer</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Verschlüsselt: %1, Zertifikat %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>über seinen Fingerabdruck vertraut</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>von einer CA geprüft</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Nicht verschlüsselt: der Server bietet kein TLS an</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Inhaber: %1
Aussteller: %2
Gültig: %3 bis %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>Die Zugangsdaten konnten nicht in %1 gespeichert werden. Bitte prüfen Sie, %2.

Fehler: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Ein NUT-Treiber hat diese USV von UPower übernommen: der NUT-Server dieses %1s stellt sie als „%2“ bereit.</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Nicht angemeldet: Orvik kann die USV überwachen, aber ihr Server wartet nicht auf diesen %1, bevor er den Strom abschaltet.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
Der Server hat die Anmeldung von „%1“ abgelehnt (Antwort: %2): Benutzername oder Passwort sind falsch, oder der Benutzer darf sich nicht als Monitor anmelden („upsmon“ in der upsd.users des Servers).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Solange das nicht erlaubt ist, wartet der Server nicht auf diesen %1, bevor er den Strom abschaltet.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Angemeldet als „%1“: der Server zählt diesen %2 zu denen, die die USV versorgt. Ob der Benutzer Einstellungen ändern oder Befehle ausführen darf, zeigt sich beim ersten Versuch.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>%n USV gefunden</numerusform>
            <numerusform>%n USVs gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Alle %n USVs hinzufügen</numerusform>
            <numerusform>Alle %n USVs hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>%n USV hinzufügen</numerusform>
            <numerusform>%n USVs hinzufügen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 USV</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>, alle deaktiviert</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>%1 von %2 aktiviert</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Neue USV auf %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Neue USV auf %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n USV</numerusform>
            <numerusform>%n USVs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>NUT für diese USV einrichten …</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>NUT-Treiber neu starten …</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Diese NUT-Einrichtung entfernen …</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Die Dateien von NUT so zurücklegen, wie sie vor Orviks Einrichtung waren, und stoppen, was Orvik gestartet hat</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>NUT-Einrichtung entfernen</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>Orviks NUT-Einrichtung von diesem Computer entfernen?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Auch „%1“ nicht mehr überwachen (seine Regeln und sein Verlauf werden gelöscht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Einrichtung entfernen</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>Orviks NUT-Einrichtung ist entfernt.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>Orviks NUT-Einrichtung wurde nicht entfernt.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>NUT-Treiber neu starten</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT stellt %1 wieder bereit.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>Der NUT-Treiber von %1 ist nicht zurückgekommen.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Diese USV mit NUT auf diesem Computer bereitstellen: ihre Befehle und Einstellungen, die anderen Computer, die sie versorgt; ihre Regeln und ihr Verlauf bleiben</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Die USV wieder dem NUT-Treiber übergeben und Treiber und upsd neu starten (die Abhilfe bei veralteten Daten und einem Treiber, der die USV nicht öffnen kann)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>Die Dateien von NUT werden auf den Stand vor Orviks letzter Einrichtung zurückgesetzt, und die von ihr gestarteten NUT-Dienste werden gestoppt. Sie werden nach einem Administratorpasswort gefragt.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>NUT-Server</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Server hinzufügen …</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>NUT für diese USV einrichten …</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>USV dieses Computers hinzufügen …</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Keine Server</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Jede USV von %1 überwachen</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Keine USV von %1 mehr überwachen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Die Einträge aller USVs von %1 löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Alle USVs entfernen</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Alle USVs von %1 entfernen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Versorgt diesen %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ Der Server wartet nicht auf diesen %1, bevor er den Strom abschaltet.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Details: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Zum NUT-Server wechseln</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Überwachung für diesen Server deaktivieren</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Überwachung für diesen Server aktivieren</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Serverkonfiguration bearbeiten</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Diesen Server löschen</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>USV-Steuerung: Befehle und Einstellungen</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Fügen Sie einen NUT-Server oder die an diesen %1 angeschlossene USV hinzu, um die Überwachung zu starten</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Die %1 Einträge von %2 werden gelöscht, mit ihren Regeln zum Herunterfahren und ihrem Verlauf. Der Server selbst bleibt unverändert.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Diese USV ab jetzt über den NUT-Server überwachen; ihre Regeln und ihr Verlauf bleiben</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 wurde nicht erneut ausgeführt</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: Herunterfahren geplant</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Ihr %1 fährt in %2 Sekunden herunter. Klicken zum Abbrechen.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: Herunterfahren abgebrochen</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>Das von der Regel „%1“ geplante Herunterfahren wurde abgebrochen. Dieser %2 bleibt an.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik fährt diesen %1 jetzt herunter, bevor die USV leer ist.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Test des Herunterfahrens</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Dies testet das Herunterfahren über %1.

✅ Bereit für automatisches Herunterfahren

Möchten Sie jetzt tatsächlich herunterfahren?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>Sie lief um %1. Sie läuft erneut, sobald ihre Bedingung vorbei ist (zum Beispiel, wenn der Strom zurück ist), oder %2 Minuten nach ihrem Lauf.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Herunterfahren abbrechen</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regeln zum Herunterfahren</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Herunterfahren, wenn die USV kritisch ist oder ihr Server es anordnet</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Netzteile, die sicher bleiben müssen:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Automatisches Herunterfahren</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Regeln zum Herunterfahren einrichten</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Für eine USV, die diesen %1 versorgt: Batteriebetrieb mit schwacher Batterie oder ein erzwungenes Herunterfahren (FSD), das ihr Server anordnet. Aus: Sie werden nur benachrichtigt.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>Ein %1 mit zwei Netzteilen an zwei USVs läuft mit jeder von beiden: mit 1 hier wird eine kritische USV nur gemeldet, und erst zwei kritische fahren ihn herunter. Jede USV gibt in den Einstellungen ihres Servers an, wie viele Netzteile sie versorgt.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Automatisches Herunterfahren des %1s nach Batteriestand, Restlaufzeit oder USV-Status einrichten</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Erstellen Sie Regeln, um automatisch herunterzufahren, in den Ruhezustand zu gehen oder Skripte auszuführen, wenn die Batterie einen kritischen Stand erreicht.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Netzteile, die sicher bleiben müssen</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Jetzt herunterfahren</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Restlaufzeit</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Wirkleistung</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Scheinleistung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>USV</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Batterieinformationen</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Eingesetzt</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Hergestellt</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Letzter Selbsttest</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Erzwungenes Herunterfahren</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Überlast</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Batteriebetrieb</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Batterie ersetzen</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Entlädt</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Absenkung</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Anhebung</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test läuft</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Verschlüsselt (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Nicht verschlüsselt</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Alter der Batterie unbekannt: tragen Sie den Tag ihres Einsetzens in den Einstellungen des Servers ein</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Batterie %1 alt (%2); ersetzen bis %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Bald ersetzen</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Batterie ersetzen</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>Selbsttest, %1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>Ladung, 24 h</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Last, 24 h</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf …</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>Die USV meldet %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>Ich habe die Batterie ersetzt</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Steuerung …</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Server verwalten …</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Server hinzufügen …</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>Keine USV eingerichtet</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Fügen Sie den NUT-Server Ihrer USV hinzu, um hier ihren Status zu sehen</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Keine aktiven Überwachungen</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Noch hat kein aktivierter Server geantwortet</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Überwachung stoppen</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Überwachung starten</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Dieser %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>erzwungenes Herunterfahren</translation>
    </message>
    <message>
        <source>online</source>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>Batteriebetrieb</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>im Bypass</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>Ausgang aus</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>lädt</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>entlädt</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>Batterie voll</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>Batterie ersetzen</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>überlastet</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>senkt hohe Eingangsspannung</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>hebt niedrige Eingangsspannung</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>kalibriert</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>Selbsttest läuft</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>wartet auf Daten</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>Batterie: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Last: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Eingang: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Ausgang: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatur: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Batterietemp.: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>Keine USV eingerichtet</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>Keine USV verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Keine Server eingerichtet</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (offline)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (verbunden)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Restlaufzeit: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modell: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Hersteller: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Batteriewechsel nötig</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ USV überlastet</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Steuerung …</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ %1-Symbol</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Als %1-Symbol festlegen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ Netzbetrieb – USV läuft mit Netzstrom</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ Batteriebetrieb – USV läuft mit Batteriestrom</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Batterie schwach – Batterie kritisch schwach</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Getrennt – keine USV verbunden</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Symbole verwenden die Farbe Ihrer Systemleiste (passt sich hellem und dunklem Modus an)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Legende der %1-Symbole</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower läuft nicht</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower hat nicht geantwortet: %1</translation>
    </message>
</context>
<context>
    <name>UPowerPolicy</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down (with the switch above on) when UPower warns of a low battery while on battery. UPower&apos;s own settings (%1) could not be read; Orvik never changes them.</source>
        <translation>Für die an diesen Computer angeschlossene USV (UPower): Orvik fährt herunter (wenn der Schalter oben an ist), sobald UPower im Batteriebetrieb vor einer schwachen Batterie warnt. Die eigenen Einstellungen von UPower (%1) konnten nicht gelesen werden; Orvik ändert sie nie.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Für die an diesen Computer angeschlossene USV (UPower): Orvik fährt zuerst herunter (wenn der Schalter oben an ist), sobald UPower im Batteriebetrieb vor einer schwachen Batterie warnt (bei %1). Die eigene Aktion von UPower, %2, käme erst bei %3 (%4; Orvik ändert sie nie).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Batterietest</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>NUT-Name: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Zugangsdaten hinzufügen …</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>Die Steuerung konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>%1 weitere %2 werden nicht gezeigt: nur die ersten %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Beschreibungen nach den ersten %1 KB werden weggelassen.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Deaktiviert: für diesen Server sind kein Benutzername und kein Passwort hinterlegt.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>Die USV bietet keine Befehle an.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>Die USV hat keine änderbaren Einstellungen.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 von %3 %4</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Ausführen …</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Nicht gesendet: %1 erwartet %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Strom abschalten?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>%1 auf der USV %2 von %3 ausführen?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Alles, was an der USV %1 hängt, verliert den Strom, auch dieser Computer, falls er dazugehört.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Strom abschalten</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Fehlgeschlagen: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; die USV meldet: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Deaktiviert: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Befehle und Einstellungen brauchen Benutzername und Passwort eines Benutzers mit den Rechten in upsd.users; für diesen Server ist keiner hinterlegt.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>%1 Befehle und %2 Einstellungen. „OK“ vom Server heißt nur, dass er eine Anfrage weitergegeben hat; jedes Ergebnis unten ist, was der USV-Treiber gemeldet hat.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>%1 ausführen</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 übernehmen</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Überwacht USVs über NUT-Server, zeigt sie im Infobereich und führt Ihre Regeln zum Herunterfahren aus, wenn der Strom ausfällt.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Überwachen ohne Infobereich und Fenster (kein Bildschirm nötig).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Den Diagnosebericht ausgeben (Einstellungen, Server, ein Verbindungstest jedes aktivierten Servers; keine Passwörter) und beenden.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>Mit --report: den Namen dieses Computers und die Benutzernamen der Server darin behalten.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Ausgeben, was der Verlauf von SERVER (Name oder ID) enthält: Messwerte pro Minute und pro Stunde und seine Ausfälle, oder mit --events sein Ereignisprotokoll; dann beenden.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>Mit --history: wie weit zurück, etwa 90m, 24h (Standard), 7d oder 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>Mit --history: CSV statt einer Tabelle.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>Mit --history: das Ereignisprotokoll statt der Messwerte.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>Mit --history: Alter der Batterie und Datum zum Ersetzen, ihre letzten Selbsttests und der Laufzeittrend des letzten Jahres.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Einen Testalarm über jeden aktivierten Alarmkanal senden, ausgeben, was jeder Server geantwortet hat, und beenden (1, wenn einer fehlschlug).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Unerwartetes Argument: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe an, einschließlich Qt-spezifischer Optionen.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Oder mehrere USVs dieses Servers auf einmal hinzufügen:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Alle USVs hinzufügen</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Jede angehakte USV wird ein Eintrag mit Adresse, Verschlüsselung und Anmeldung dieses Servers (ein Schlüsselbund-Eintrag für alle). Nur die oben gewählte USV versorgt diesen %1.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>Hinzuzufügende USVs</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 ausblenden</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 einblenden</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regeln zum Herunterfahren</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik – Status</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik – Verlauf</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik – Einstellungen</translation>
    </message>
</context>
</TS>
