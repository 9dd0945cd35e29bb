<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Klient Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Stworzone z</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>przez twórców Orvika</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>przez twórców</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Śledź stan swojego UPS-a, ustawiaj reguły wyłączania i otrzymuj powiadomienia o zdarzeniach zasilania.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Kompilacja %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Przywróć wszystkie ustawienia</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Zapomnij wszystkie dane Orvika…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Wysyłanie dziennika debugowania</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Raport diagnostyczny</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Pomiń nazwę tego komputera i nazwy użytkowników serwerów</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Twój adres e-mail</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Jaki problem występuje?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Opisz problem, który występuje</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Wyślij dziennik debugowania</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Zapisz raport…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Zapisz ten sam raport do pliku, aby dołączyć go do zgłoszenia błędu</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Zbieranie informacji debugowania…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Wysyłanie na serwer…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Wysyłanie nie powiodło się: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Raport zapisano w </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Nie można zapisać raportu: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Wszystkie ustawienia wrócą do wartości domyślnych. Serwery i reguły się nie zmienią.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Ustawienia, serwery, reguły, historia, hasła serwerów w bazie kluczy i wpis autostartu: wszystko, zanim zakończysz.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Raport pomagający znaleźć problem: wersja Orvika, jego ustawienia, twoje serwery i reguły (bez haseł), co teraz odpowiada każdy serwer i ostatnie wiersze dziennika.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Wysyłanie dziennika debugowania</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1: brak</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 musi być adresem http:// lub https://</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 nie może zawierać nazwy użytkownika ani hasła: wpisz token w jego pole</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>Kanał potrzebuje nazwy</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>Temat musi mieć od 1 do 64 liter, cyfr, „-” lub „_”</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify potrzebuje tokenu aplikacji</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>Adres webhooka</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>Metoda musi być POST, PUT lub PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>Nazwa nagłówka może zawierać tylko litery, cyfry i „-”</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Podaj nagłówek, który niesie token (na przykład Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>Token musi być jednym wierszem</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Brak serwera SMTP</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>Port musi mieć wartość od 1 do 65535</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>Nadawca musi być jednym adresem, np. ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Podaj co najmniej jednego odbiorcę</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>„%1” nie jest adresem e-mail</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Brak hasła dla %1</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>Nazwa użytkownika musi być jednym wierszem</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Awaria zasilania</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Zasilanie przywrócone</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Krytyczny stan baterii</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Bateria do wymiany</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Przeciążenie</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Wymuszone wyłączenie</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Trwa wyłączanie</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Serwer rozłączony</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Serwer połączony ponownie</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Uruchomiono regułę</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik uruchomiony</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik zatrzymany</translation>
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
        <translation>Historia jest wyłączona</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Ustawienia nie są zapisane</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>Sterowanie UPS-em: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>O Orviku</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Zapomnij wszystkie dane Orvika</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Zapomnieć wszystko, co Orvik przechowuje na tym komputerze, i zakończyć?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Katalog danych Orvika</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 serwer</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Zapomnij i zakończ</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>baza kluczy: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>wpis autostartu: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Śledzi twój UPS przez serwery NUT i poprawnie wyłącza ten komputer, gdy zabraknie prądu.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Zostanie usunięte bez możliwości odzyskania:
• twoje ustawienia, serwery i reguły oraz historia twoich UPS-ów, w %1
• hasła twoich serwerów w bazie kluczy (%2)
• wpis uruchamiający Orvika po zalogowaniu, %3

Sam Orvik pozostaje zainstalowany: następnym razem zacznie od nowa.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n serwer</numerusform>
            <numerusform>%n serwery</numerusform>
            <numerusform>%n serwerów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1” nie jest datą</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>„%1” to wartość zastępcza, a nie data baterii</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>„%1” jest w przyszłości</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>wpisana przez ciebie data</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 rok</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 miesiąc</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n miesiąc</numerusform>
            <numerusform>%n miesiące</numerusform>
            <numerusform>%n miesięcy</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Za mało awarii, by coś stwierdzić (%1 z 3 potrzebnych, każda zużywająca co najmniej 5 % naładowania)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>rok temu</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>przy pierwszej z tych awarii</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Mniej więcej taki sam czas pracy jak %1 przy tym samym obciążeniu</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>O około %1 % krótszy czas pracy niż %2 przy tym samym obciążeniu</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>O około %1 % dłuższy czas pracy niż %2 przy tym samym obciążeniu</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Dbanie o baterię</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Zainstalowana</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source> years</source>
        <translation> lat</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Wymień po</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Co kwartał (sty., kwi., lip., paź.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>dzień </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Bez zaznaczenia: data podawana przez UPS (battery.date, a jeśli jej brak battery.mfr.date). „Wymieniłem baterię” na karcie stanu ustawia dzisiejszą datę.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Krótki test baterii, jeśli UPS go oferuje, a użytkownik może go uruchomić (instcmds w upsd.users). Pomijany i ponawiany następnego dnia podczas pracy na baterii, poniżej 90 % naładowania lub w ciągu godziny od awarii zasilania. Jego czas na baterii nie uruchamia reguł i nie jest ogłaszany.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Bateria zainstalowana</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Wymień po (latach)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Autotest baterii</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dzień miesiąca</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Wymień baterię %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 Bateria %1 wkrótce do wymiany</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>Jej bateria została zainstalowana %1 (%2 temu, według: %3); wymień ją do %4. Potem wybierz „Wymieniłem baterię” na jej karcie w oknie stanu.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Test baterii na %1 nie powiódł się</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. Bateria może nie utrzymać obciążenia podczas awarii zasilania.</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>Kanał %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Mój telefon</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Wysyłaj alerty tym kanałem</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Dodatkowe certyfikaty CA</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Tylko dla serwera z własnym CA (plik PEM)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Certyfikaty CA</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Godziny ciszy: żadnych innych zdarzeń od</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Wyślij test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Token dostępu (opcjonalny)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Token dostępu</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>token dostępu</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Token aplikacji</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>token aplikacji</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Adres webhooka</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>adres webhooka</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>Treść JSON</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Symbole zastępcze: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Nagłówek tokenu</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Wartość nagłówka</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>wartość nagłówka</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Serwer SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (zwykle port 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS przy łączeniu (zwykle port 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Puste: bez logowania</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (wysyłane zawsze)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 minimalny</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 niski</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 domyślny</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 wysoki</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 pilny</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Wymuszone wyłączenie, krytyczny stan baterii i trwające wyłączanie są wysyłane zawsze, także w godzinach ciszy. Alert, którego nie da się dostarczyć, jest przechowywany (ostatnie 500) i wysyłany z jego godziną, gdy kanał znów odpowie.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Każdy jest wstawiany jako tekst JSON, więc umieszcza się go w cudzysłowie; {critical} to true lub false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Cisza od</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Cisza do</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Wysyłanie testu</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>password</source>
        <translation>hasło</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 zdarzenie</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>cisza %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Dostarczono: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n zdarzenie</numerusform>
            <numerusform>%n zdarzenia</numerusform>
            <numerusform>%n zdarzeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Kanały alertów</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Edytuj…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Wyślij test</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: kanał alertów %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ Baza kluczy nie przyjęła sekretu kanału, więc „%1” nie został zapisany: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Usunąć kanał „%1”?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ Kanał usunięto, ale jego sekret pozostał w bazie kluczy: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Zdarzenia zasilania trafiają też tutaj: ntfy, Gotify, dowolny webhook (Home Assistant, Discord, Slack…) i e-mail. Tokeny i hasła są przechowywane w bazie kluczy.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Jego ustawienia i sekret w bazie kluczy zostaną usunięte, tak samo jak alerty, których jeszcze nie dostarczył.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Kanały alertów</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Wysyłanie testu</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>naładowanie baterii %1 %2%</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>Naładowanie baterii wynosi %1%</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>czas pracy na baterii %1 %2 min</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>Czas pracy na baterii wynosi %1 min</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>UPS pracuje na baterii</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>UPS pracuje na baterii</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>UPS zgłasza słabą baterię</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>Bateria UPS-a jest na poziomie krytycznym</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>obciążenie UPS-a %1 %2%</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>Obciążenie UPS-a wynosi %1%</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>naładowanie baterii %1 %2% ORAZ czas pracy %1 %3 min</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Bateria na %1%, pozostało %2 min</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>serwer UPS-a nakazuje wymuszone wyłączenie (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>Serwer UPS-a nakazał wymuszone wyłączenie</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Tylko powiadom</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Uruchom skrypt</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Wyłącz teraz</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Wyłącz z opóźnieniem</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>tylko powiadom</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>uruchom skrypt</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>wyłącz ten %1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>wyłącz ten %1 po 1 sekundzie</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>wyłącz ten %1 po %2 s</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>uśpij ten %1</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 zasilacz (%1) jest nadal bezpieczny</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n zasilacz (%1) jest nadal bezpieczny</numerusform>
            <numerusform>%n zasilacze (%1) są nadal bezpieczne</numerusform>
            <numerusform>%n zasilaczy (%1) jest nadal bezpiecznych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (potrzeba %2): na razie bez wyłączania.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>Automatyczne wyłączanie jest wyłączone: zapisz swoją pracę i wyłącz teraz ten %1.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Monitorowanie heartbeat</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Włącz monitorowanie heartbeat</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>URL heartbeatu</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Odstęp heartbeatu (minuty)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ To nie jest adres http ani https: heartbeat nie jest wysyłany</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Wysyłaj okresowe żądania HTTP GET pod adres URL w celu monitorowania (np. status.example.com, usługi monitorowania dostępności)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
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
        <translation>Ostatnia godzina</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (min. %1, maks. %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Brak danych za ten okres</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Zasilanie przywrócone</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Słaba bateria</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Wymiana baterii</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Przeciążenie</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Wymuszone wyłączenie</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Przywrócono połączenie</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Dane nieaktualne</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Dane aktualne</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Uruchomiono regułę</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik uruchomiony</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik zatrzymany</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test baterii</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Bateria wymieniona</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>Eksportuj CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Odczyty tego serwera…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Zdarzenia pokazane poniżej…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serwer:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Okres:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Zacieniowane: pomarańczowe – praca na baterii podczas awarii; fioletowe – autotest baterii.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Wszystkie rodzaje</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Zdarzenia &amp;dla:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Rodzaj:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Wszystkie serwery</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Trend czasu pracy, ostatni rok: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 porównywalnych awarii i testów)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Trend czasu pracy: nie można odczytać historii (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 odczyty.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik zdarzenia.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Zdarzenia dla</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Rodzaj zdarzenia</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Każdy UPS odczytywany przez UPower jest już śledzony.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>Edytuj UPS tego komputera</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>Dodaj UPS tego komputera</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Zamiast tego dodaj serwer NUT…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Ta kompilacja nie może odczytać UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>UPS (%1)</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, więc nie można odczytać żadnego UPS-a tego komputera. UPower jest częścią pulpitu: gdy tylko zacznie działać, UPS pojawi się tutaj.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower nie widzi żadnego UPS-a. Podłącz kabel USB UPS-a do tego komputera. Jeśli działa tu dla niego sterownik NUT, zajmuje on urządzenie i UPower nie może go odczytać: zamiast tego dodaj serwer NUT tego komputera (localhost).</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>Urządzenia UPS odczytywane przez UPower na własnych portach (USB) tego urządzenia (%1). Orvik śledzi wybrane urządzenie także po odłączeniu i ponownym podłączeniu.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Gdy UPower ostrzega o słabej baterii podczas pracy UPS-a na baterii, Orvik wyłącza ten %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numer seryjny %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>Urządzenia UPS</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Dodaj serwer…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Anuluj wyłączanie</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Serwery</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Pokaż stan…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historia…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Odśwież stan</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Zarządzaj serwerami…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Zarządzaj regułami…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>O Orviku</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Odwiedź stronę WWW…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Anuluj wyłączanie (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 pracuje teraz na baterii (pozostało %2%)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 pracuje teraz na baterii</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Awaria zasilania</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Zasilanie przywrócone</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 znowu działa z sieci</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>Bateria %1 jest na poziomie krytycznym: %2%</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>Bateria %1 jest na poziomie krytycznym</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (pozostała około %n minuta)</numerusform>
            <numerusform> (pozostały około %n minuty)</numerusform>
            <numerusform> (pozostało około %n minut)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Ostrzeżenie: słaba bateria</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Potrzebna wymiana baterii</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 zgłasza, że baterię trzeba wymienić</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 Przeciążenie UPS-a</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 jest przeciążony – natychmiast zmniejsz pobór mocy</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Wymuszone wyłączenie</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 nakazał wyłączenie wszystkim komputerom podłączonym do UPS-a (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Serwer rozłączony</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Utracono połączenie z serwerem NUT „%1”</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Serwer połączony ponownie</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>Przywrócono połączenie z serwerem NUT „%1”</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 UPS odłączony</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>UPS „%1” tego komputera jest odłączony albo UPower już go nie odczytuje</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ UPS podłączony ponownie</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>UPS „%1” tego komputera jest podłączony i znów odczytywany</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Odstęp odświeżania (sekundy)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Odstęp odświeżania:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Jak często sprawdzać stan UPS-a (co najmniej 5 sekund)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Powiadomienia o zmianie stanu</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Odtwarzaj dźwięk przy uruchomieniu reguły</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Otrzymuj powiadomienia, gdy zmienia się stan UPS-a lub uruchamiają się reguły</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>Skonfiguruj NUT dla tego UPS-a</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>UPS:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Nazwa w NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Pozwól innym komputerom w sieci odczytywać ten UPS</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Pozwól Orvikowi zmieniać ustawienia UPS-a i wykonywać jego polecenia</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Uruchom ponownie po powrocie zasilania (UPS wyłącza swoje wyjście po wyłączeniu)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Skonfiguruj</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Obsługiwany przez NUT na tym komputerze. Orvik śledzi %1 na localhost jako użytkownik orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT na tym komputerze)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT obsługuje UPS, ale jego hasła nie udało się zapisać w bazie kluczy: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT będzie obsługiwać ten UPS na tym komputerze: jego polecenia i ustawienia, inne zasilane komputery i czyste wyłączenie pod koniec awarii. Pliki NUT zostaną najpierw zapisane i przywrócone, jeśli coś się nie uda. Hasło administratora zostanie wpisane tylko raz.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>Pod koniec wyłączania na baterii NUT każe UPS-owi wyłączyć wyjście; po powrocie zasilania UPS je włącza, a komputer się uruchamia, jeśli w jego oprogramowaniu układowym „Restore on AC power loss” ma wartość „Power On”.</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Na tym komputerze: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Anuluj wyłączanie</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Ten %1 wyłączy się za %2 (reguła „%3”).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>komputer</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>systemowa baza kluczy (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>czy baza kluczy Secret Service działa i jest odblokowana</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>baza kluczy</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Zasobnik</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>Pokazuj na pasku zadań</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Nie znaleziono skryptu: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Nie można uruchomić skryptu: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>Skrypt zakończył się kodem %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: błąd</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Sterowanie zasilaniem systemu</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik może wyłączać ten komputer</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Wypróbuj: pyta, zanim cokolwiek się wyłączy.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Prosi system o wyłączenie lub uśpienie, tak jak robi to menu pulpitu. Szczegóły: przez %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Przetestuj wyłączanie</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Ten UPS zasila ten %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Zasilane przez niego zasilacze:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Ile zasilaczy tego urządzenia (%1) zasila UPS. %1 z dwoma zasilaczami na dwóch UPS-ach: 1 dla każdego UPS-a.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Zasilacze, które zasila ten UPS</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>zaloguj się jako NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>hasło, z pierwszego wiersza FILE lub ze standardowego wejścia</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>wypisuj stan po każdym odpytaniu, aż do przerwania</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>wykonaj LOGIN do UPS-a jako zasilany komputer; wypisz NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (domyślnie, jak w Orviku) lub off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>ufaj też urzędowi certyfikacji z FILE (PEM)</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>ufaj tylko certyfikatowi z tym odciskiem SHA-256</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>wypisz natychmiastowe polecenia i zmienne ustawienia UPS-a</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>wykonaj polecenie natychmiastowe i wypisz jego wynik</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>ustaw zmienną i wypisz wynik</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>zamiast serwera wypisz urządzenia UPS widziane przez UPower na tym komputerze
albo jedno z nich (według numeru seryjnego lub ścieżki) jako stan JSON;
z --watch ponownie przy każdej zmianie</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>wypisz tę pomoc</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>wypisz wersję</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Pyta serwer NUT, co zobaczyłby Orvik: bez UPS-a jego tabelę UPS-ów, z UPS-em jego stan
jako jeden wiersz JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Kod wyjścia: 0 sukces, 1 błąd lub odmowa, 2 złe użycie. Zobacz orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Powiadomienia push</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Włącz powiadomienia push</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>ID grupy lub ID urządzenia</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Wpisz ID grupy lub ID urządzenia – API samo obsługuje oba</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Pola opcjonalne</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>URL ikony (opcjonalny)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Typ grupy (opcjonalny)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Powiadomienia o zdarzeniach</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Powiadamiaj o awarii zasilania</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Powiadamiaj o powrocie zasilania</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Powiadamiaj o słabej baterii</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Powiadamiaj o rozłączeniu serwera</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Powiadamiaj o ponownym połączeniu serwera</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Powiadamiaj o wymuszonym wyłączeniu</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Wyślij testowe powiadomienie</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>O Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex to prosta usługa powiadomień push.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Pobierz z App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>Dokumentacja API</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Testowe powiadomienie Orvika</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Testowe powiadomienie wysłane!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Niepowodzenie: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>URL ikony: własna ikona powiadomień
Typ grupy: identyfikator wątku/grupy do porządkowania powiadomień</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Twoje powiadomienia push działają! Otrzymasz alerty, gdy zmieni się stan twojego UPS-a.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Wysyłanie testowego powiadomienia</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>&lt;b&gt;⚠️ Advanced Feature: Scripts run with your user permissions&lt;/b&gt;</source>
        <translation>&lt;b&gt;⚠️ Funkcja zaawansowana: skrypty działają z twoimi uprawnieniami użytkownika&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Konfiguracja sudo bez hasła do awaryjnego wyłączania:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Otwórz terminal i wykonaj:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Dodaj na końcu ten wiersz (zastąp &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Zapisz i wyjdź (Ctrl+O, Enter, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Przykładowy skrypt do twardego awaryjnego wyłączenia:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Edytuj regułę</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Dodaj regułę</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Wybierz skrypt</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Skrypty (*.sh *.bash);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Informacje o regule</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>np. Awaryjne wyłączenie</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Nazwa reguły</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Wybierz serwer</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Warunek</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Rodzaj warunku</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Czas utrzymania</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>Warunek musi być spełniony przez czas utrzymania, zanim reguła się uruchomi</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Wybierz skrypt</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Ścieżka skryptu</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Po uruchomieniu to wyłączy twój %1</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Pokaż powiadomienie</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Zostaw puste dla domyślnej wiadomości</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Własna wiadomość</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Podgląd reguły</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Aby uruchamiać polecenia wymagające uprawnień administratora, użyj sudo w skrypcie. sudo bez hasła dla wybranych poleceń można skonfigurować w /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Uwaga: twarde wyłączenie może spowodować utratę danych lub uszkodzenie plików. Używaj tylko w sytuacjach awaryjnych podczas awarii zasilania. Przetestuj skrypt, zanim na nim polegniesz!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>s</translation>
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
        <translation>Wpisz nazwę</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Wybierz serwer</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Wpisz skończoną liczbę dziesiętną (np. 20 lub 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Wpisz całkowitą liczbę sekund</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>Opóźnienie nie może być ujemne</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Wybierz skrypt</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>Czas utrzymania nie może być ujemny</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>UPS nie podaje obciążenia</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>UPS nie podaje naładowania baterii</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>UPS nie podaje czasu pracy na baterii</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (reguła jest wyłączona)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>URUCHOMIŁABY SIĘ</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Nie uruchomiłaby się</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Gdy %1 przez %2 s na %3, wtedy %4, z powiadomieniem</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Gdy %1 przez %2 s na %3, wtedy %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Gdy %1 przez %2 s, wtedy %3, z powiadomieniem</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Gdy %1 przez %2 s, wtedy %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 s temu</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 min temu</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 godz. temu</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 d temu</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Brak danych z %1 – serwer może być rozłączony</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>Stan UPS-a: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Bieżące obciążenie: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Bieżące naładowanie: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Bieżący czas pracy: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>naładowanie</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>czas pracy</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>UPS nie podaje: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Naładowanie: %1, czas pracy: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Reguły wyłączania</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Dodaj regułę…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Brak serwerów</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Najpierw dodaj serwer, a potem twórz reguły</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Brak reguł</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Dodaj regułę wyłączania, aby automatyzować działania zależnie od stanu UPS-a</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Nieprzypisane reguły</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączona</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>utrzymanie %1 s</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Powiadom</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Ostatnio: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Przetestuj regułę na bieżących danych UPS-a</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Wyłącz tę regułę</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Włącz tę regułę</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Edytuj regułę</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Usuń tę regułę</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Dodaj serwer</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Edytuj serwer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Włącz monitorowanie</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test połączenia</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Tylko systemowe CA</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Plik CA</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>Certyfikat CA</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certyfikaty PEM (*.pem *.crt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Zapomnij</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Zaufany</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Połącz bez szyfrowania</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Zaufaj nowemu certyfikatowi</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Zaufaj temu certyfikatowi</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Informacje o serwerze</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>np. UPS w biurze</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>Urządzenie UPS</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Bieżące urządzenie UPS</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>Nazwa UPS-a jest tylko do odczytu. Kliknij „Testuj połączenie”, aby ją zmienić.</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>Wybierz urządzenie UPS</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>Nazwa w [nawiasach] to identyfikator urządzenia używany przez NUT</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Logowanie (wymagane)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Logowanie (opcjonalne)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Potrzebne tylko wtedy, gdy serwer NUT wymaga logowania.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: wybierz jedno powyżej.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Błąd bazy kluczy</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik loguje się do UPS-a, aby jego serwer czekał na ten %1 przed odcięciem zasilania, i wyłącza go, gdy stan UPS-a jest krytyczny. Wymaga to użytkownika i hasła serwera.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Gdy oferowane: TLS, kiedy tylko serwer je ma, z weryfikacją. Wymagane: nigdy nie łącz bez TLS. Wył.: otwarty tekst, jak NUT mówił zawsze.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>Wymagane wykrycie urządzenia UPS
Kliknij powyżej „Testuj połączenie”, aby znaleźć dostępne urządzenia UPS na serwerze</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Aby automatycznie wykryć i wybrać urządzenie UPS, musisz przetestować połączenie. Ręczne wpisywanie jest wyłączone, aby uniknąć literówek.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Aby zmienić urządzenie UPS, kliknij „Testuj połączenie” i znajdź dostępne urządzenia</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Wybierz urządzenie UPS do śledzenia. Nazwa w [nawiasach] to właściwy identyfikator urządzenia.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>UPS zasilający ten %1 potrzebuje użytkownika swojego serwera NUT, który może logować się jako monitor („upsmon” w upsd.users serwera).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Tylko certyfikat z SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Dane logowania są bezpiecznie przechowywane w: %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Testowanie połączenia</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Zapomnij zaufany certyfikat</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>np. 192.168.1.100 lub ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>hasło</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Wymuszone wyłączenie</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Z sieci</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Słaba bateria</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Ten %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Bez szyfrowania</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Dostępne szyfrowanie: edytuj, aby je włączyć</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Nieaktualne</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>Znaleziono 1 UPS</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Połączono, ale nie znaleziono urządzeń UPS</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Połączenie nie powiodło się: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Nieprawidłowy numer portu</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Szyfrowane: %1, certyfikat %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>zaufany na podstawie odcisku</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>zweryfikowany przez CA</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Bez szyfrowania: serwer nie oferuje TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Podmiot: %1
Wystawca: %2
Ważny: od %3 do %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>Nie można zapisać danych logowania w %1. Sprawdź, %2.

Błąd: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Sterownik NUT przejął ten UPS od UPower: serwer NUT tego urządzenia (%1) obsługuje go jako „%2”.</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Nie zalogowano: Orvik może śledzić UPS, ale jego serwer nie będzie czekał na ten %1 przed odcięciem zasilania.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
Serwer odrzucił logowanie „%1” (odpowiedź: %2): nazwa użytkownika lub hasło są błędne albo użytkownik nie może logować się jako monitor („upsmon” w upsd.users serwera).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Dopóki nie będzie to dozwolone, serwer nie będzie czekał na ten %1 przed odcięciem zasilania.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Zalogowano jako „%1”: serwer liczy ten %2 do zasilanych przez UPS. Czy użytkownik może zmieniać ustawienia lub wykonywać polecenia, okaże się przy pierwszej próbie.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>Znaleziono %n UPS</numerusform>
            <numerusform>Znaleziono %n UPS-y</numerusform>
            <numerusform>Znaleziono %n UPS-ów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Dodaj wszystkie %n UPS</numerusform>
            <numerusform>Dodaj wszystkie %n UPS-y</numerusform>
            <numerusform>Dodaj wszystkie %n UPS-ów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>Dodaj %n UPS</numerusform>
            <numerusform>Dodaj %n UPS-y</numerusform>
            <numerusform>Dodaj %n UPS-ów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 UPS</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>, wszystkie wyłączone</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>Włączone: %1 z %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Nowy UPS na %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Nowy UPS na %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n UPS</numerusform>
            <numerusform>%n UPS-y</numerusform>
            <numerusform>%n UPS-ów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Skonfiguruj NUT dla tego UPS-a…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>Uruchom ponownie sterownik NUT…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Usuń tę konfigurację NUT…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Przywróć pliki NUT do stanu sprzed konfiguracji Orvika i zatrzymaj to, co uruchomił</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>Usuń konfigurację NUT</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>Usunąć konfigurację NUT wykonaną przez Orvika z tego komputera?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Przestań też śledzić „%1” (jego reguły i historia zostaną usunięte)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Usuń konfigurację</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>Konfiguracja NUT wykonana przez Orvika została usunięta.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>Konfiguracja NUT wykonana przez Orvika nie została usunięta.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>Uruchom ponownie sterownik NUT</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT znów obsługuje %1.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>Sterownik NUT dla %1 nie wrócił.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Obsługuj ten UPS przez NUT na tym komputerze: jego polecenia i ustawienia, inne zasilane komputery; jego reguły i historia pozostają</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Oddaj UPS z powrotem sterownikowi NUT i uruchom ponownie sterownik oraz upsd (rozwiązanie przy nieaktualnych danych i sterowniku, który nie może otworzyć UPS-a)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>Pliki NUT wrócą do stanu sprzed ostatniej konfiguracji Orvika, a uruchomione przez nią usługi NUT zostaną zatrzymane. Zostaniesz poproszony o hasło administratora.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>Serwery NUT</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Dodaj serwer…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Skonfiguruj NUT dla tego UPS-a…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>Dodaj UPS tego komputera…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Brak serwerów</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Włącz wszystkie</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Wyłącz wszystkie</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Zacznij śledzić każdy UPS serwera %1</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Przestań śledzić każdy UPS serwera %1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Usuń wpisy każdego UPS-a serwera %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Usuń wszystkie UPS-y</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Usunąć wszystkie UPS-y serwera %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączona</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Zasila ten %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ Serwer nie będzie czekał na ten %1 przed odcięciem zasilania.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Szczegóły: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Przejdź na serwer NUT</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Wyłącz monitorowanie tego serwera</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Włącz monitorowanie tego serwera</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Edytuj konfigurację serwera</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Usuń ten serwer</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>Sterowanie UPS-em: polecenia i ustawienia</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Dodaj serwer NUT lub UPS podłączony do tego urządzenia (%1), aby zacząć monitorowanie</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Wpisy (%1) serwera %2 zostaną usunięte razem z regułami wyłączania i historią. Sam serwer się nie zmieni.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Od teraz śledź ten UPS przez serwer NUT; jego reguły i historia pozostają</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Dodaj %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 nie została uruchomiona ponownie</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: zaplanowano wyłączenie</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Twój %1 wyłączy się za %2 s. Kliknij, aby anulować.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: anulowano wyłączenie</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>Wyłączenie zaplanowane przez regułę „%1” zostało anulowane. Ten %2 pozostaje włączony.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik wyłącza teraz ten %1, zanim UPS się wyczerpie.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Test wyłączania</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Zostanie przetestowane wyłączanie przez %1.

✅ Gotowe do automatycznego wyłączania

Czy wykonać teraz prawdziwe wyłączenie?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>Uruchomiła się o %1. Uruchomi się znowu, gdy jej warunek minie (na przykład po powrocie zasilania), albo %2 min po uruchomieniu.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Anuluj wyłączanie</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Reguły wyłączania</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Wyłącz, gdy stan UPS-a jest krytyczny lub nakaże to jego serwer</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Zasilacze, które muszą pozostać bezpieczne:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Automatyczne wyłączanie</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Skonfiguruj reguły wyłączania</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Dla UPS-a zasilającego ten %1: praca na baterii ze słabą baterią albo wymuszone wyłączenie (FSD) nakazane przez jego serwer. Wył.: otrzymujesz tylko powiadomienie.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>%1 z dwoma zasilaczami na dwóch UPS-ach działa na dowolnym z nich: przy 1 tutaj jeden krytyczny UPS jest tylko zgłaszany, a dwa krytyczne go wyłączają. Każdy UPS podaje w ustawieniach swojego serwera, ile zasilaczy zasila.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Skonfiguruj automatyczne wyłączanie (%1) według poziomu baterii, czasu pracy lub stanu UPS-a</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Twórz reguły, aby automatycznie wyłączać, usypiać lub uruchamiać skrypty, gdy bateria osiągnie poziom krytyczny.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Zasilacze, które muszą pozostać bezpieczne</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Wyłącz teraz</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Naładowanie</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Obciążenie</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Moc czynna</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Moc pozorna</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Informacje o baterii</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowana</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Wyprodukowana</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Ostatni autotest</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Wymuszone wyłączenie</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Przeciążenie</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Słaba bateria</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Z sieci</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Wymień baterię</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Rozładowywanie</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Obejście</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Obniżanie</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Podwyższanie</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Szyfrowane (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Bez szyfrowania</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Wiek baterii nieznany: wpisz dzień jej instalacji w ustawieniach serwera</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Bateria ma %1 (%2); wymień do %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Wymień wkrótce</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Wymień baterię</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Nieaktualne</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>Autotest, %1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>Naładowanie, 24 godz.</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Obciążenie, 24 godz.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historia…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>UPS zgłasza %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>Wymieniłem baterię</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Sterowanie…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Zarządzaj serwerami…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Dodaj serwer…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>Nie skonfigurowano UPS-a</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Dodaj serwer NUT swojego UPS-a, aby zobaczyć tu jego stan</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Brak aktywnego monitorowania</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Żaden włączony serwer jeszcze nie odpowiedział</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Zatrzymaj monitorowanie</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Rozpocznij monitorowanie</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Ten %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>wymuszone wyłączenie</translation>
    </message>
    <message>
        <source>online</source>
        <translation>z sieci</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>na baterii</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>w obejściu</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>wyjście wyłączone</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>ładowanie</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>rozładowywanie</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>słaba bateria</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>wysoki poziom baterii</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>wymień baterię</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>przeciążony</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>obniża wysokie napięcie wejściowe</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>podwyższa niskie napięcie wejściowe</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>kalibracja</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>trwa autotest</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>oczekiwanie na dane</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>Bateria: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Stan: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Obciążenie: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Wejście: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Wyjście: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Temp. baterii: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>Nie skonfigurowano UPS-a</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>Brak podłączonego UPS-a</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączony</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Nie skonfigurowano serwerów</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (offline)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (połączony)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Czas pracy: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Producent: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Potrzebna wymiana baterii</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ UPS przeciążony</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Sterowanie…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ Ikona: %1</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Ustaw jako ikonę: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ Z sieci – UPS działa z sieci</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ Na baterii – UPS działa na baterii</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Słaba bateria – bateria na poziomie krytycznym</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Rozłączony – brak podłączonego UPS-a</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Ikony mają kolor panelu systemu (dopasowują się do trybu jasnego i ciemnego)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Legenda ikon: %1</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower nie działa</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower nie odpowiedział: %1</translation>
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
        <translation>Dla UPS-a podłączonego do tego komputera (UPower): Orvik wyłącza komputer (gdy przełącznik powyżej jest włączony), gdy UPower ostrzega o słabej baterii podczas pracy na baterii. Nie udało się odczytać własnych ustawień UPower (%1); Orvik nigdy ich nie zmienia.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Dla UPS-a podłączonego do tego komputera (UPower): Orvik wyłącza komputer pierwszy (gdy przełącznik powyżej jest włączony), gdy UPower ostrzega o słabej baterii (przy %1) podczas pracy na baterii. Własna akcja UPower, %2, nastąpiłaby dopiero przy %3 (%4; Orvik nigdy jej nie zmienia).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Brzęczyk</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test baterii</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Obciążenie</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Wyłączanie</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>Nazwa w NUT: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Dodaj dane logowania…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>Nie można odczytać elementów sterowania: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>Nie pokazano jeszcze %1 (%2): pokazano tylko pierwsze %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Opisy po pierwszych %1 KB zostały pominięte.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Wyłączone: dla tego serwera nie ustawiono nazwy użytkownika ani hasła.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>UPS nie oferuje poleceń.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>UPS nie ma ustawień, które można zmienić.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 z %3 (%4)</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Wykonaj…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Wykonaj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Nie wysłano: %1 przyjmuje %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Odciąć zasilanie?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>Wykonać %1 na UPS-ie %2 serwera %3?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Wszystko, co jest podłączone do UPS-a %1, straci zasilanie, także ten komputer, jeśli do nich należy.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Odetnij zasilanie</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Niepowodzenie: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; UPS zgłasza: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Wyłączone: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Polecenia i ustawienia wymagają nazwy użytkownika i hasła użytkownika z uprawnieniami w upsd.users; ten serwer ich nie ma.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>Poleceń: %1, ustawień: %2. „OK” od serwera oznacza tylko, że przekazał żądanie; każdy wynik poniżej to to, co zgłosił sterownik UPS-a.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Wykonaj %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Zastosuj %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>poleceń</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ustawień</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Śledzi UPS-y przez serwery NUT, pokazuje je w zasobniku systemowym i wykonuje twoje reguły wyłączania, gdy zabraknie prądu.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Monitoruj bez zasobnika i okien (ekran nie jest potrzebny).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Wypisz raport diagnostyczny (ustawienia, serwery, test połączenia każdego włączonego serwera; bez haseł) i zakończ.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>Z --report: zostaw w nim nazwę tego komputera i nazwy użytkowników serwerów.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Wypisz, co zawiera historia SERVER (nazwa lub ID): odczyty minutowe i godzinowe oraz awarie, albo z --events dziennik zdarzeń; potem zakończ.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>Z --history: jak daleko wstecz, np. 90m, 24h (domyślnie), 7d lub 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>Z --history: CSV zamiast tabeli.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>Z --history: dziennik zdarzeń zamiast odczytów.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>Z --history: wiek baterii i data wymiany, jej ostatnie autotesty i trend czasu pracy z ostatniego roku.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Wyślij testowy alert każdym włączonym kanałem, wypisz odpowiedź każdego serwera i zakończ (1, jeśli któryś zawiódł).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Użycie: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Nieoczekiwany argument: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc, w tym opcje specyficzne dla Qt.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Albo dodaj naraz kilka UPS-ów tego serwera:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Dodaj wszystkie UPS-y</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Każdy zaznaczony UPS staje się wpisem z adresem, szyfrowaniem i logowaniem tego serwera (jeden wpis w bazie kluczy dla wszystkich). Tylko wybrany powyżej UPS zasila ten %1.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>UPS-y do dodania</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ukryj: %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Pokaż: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Serwery</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Reguły wyłączania</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik – stan</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik – historia</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik – ustawienia</translation>
    </message>
</context>
</TS>
