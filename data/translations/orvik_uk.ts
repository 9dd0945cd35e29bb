<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Клієнт Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Зроблено з</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>розробниками Orvik</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>творцями</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Стежте за станом ДБЖ, налаштовуйте правила вимкнення й отримуйте сповіщення про події живлення.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Збірка %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Зберегти звіт</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Скинути всі налаштування</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Забути всі дані Orvik…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Надсилання журналу налагодження</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Діагностичний звіт</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Не включати назву цього комп’ютера та імена користувачів серверів</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Ваша адреса електронної пошти</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Яка проблема виникла?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Будь ласка, опишіть проблему</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Надіслати журнал налагодження</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Зберегти звіт…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Зберегти той самий звіт у файл, щоб додати його до звіту про ваду</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Збирання даних налагодження…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Надсилання на сервер…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Не вдалося надіслати: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Звіт збережено до </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Не вдалося зберегти звіт: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Усі налаштування буде повернуто до типових значень. Ваші сервери й правила не зміняться.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Налаштування, сервери, правила, історія, паролі серверів у в’язці ключів і запис автозапуску: усе це, перш ніж ви вийдете.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Звіт, що допомагає знайти проблему: версія Orvik, його налаштування, ваші сервери й правила (без паролів), що зараз відповідає кожен сервер, і останні рядки журналу.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Надсилання журналу налагодження</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1: відсутня</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 має бути адресою http:// або https://</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 не має містити імені користувача чи пароля: введіть токен у його поле</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>Каналу потрібна назва</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>Тема має складатися з 1–64 літер, цифр, «-» або «_»</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify потрібен токен застосунку</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>Адреса вебхука</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>Метод має бути POST, PUT або PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>Назва заголовка може містити лише літери, цифри й «-»</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Назвіть заголовок, що несе токен (наприклад, Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>Токен має бути одним рядком</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Сервер SMTP не вказано</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>Відправник має бути однією адресою, як-от ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Вкажіть принаймні одного одержувача</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>«%1» — не адреса електронної пошти</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Пароль для %1 не вказано</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>Ім’я користувача має бути одним рядком</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Відключення живлення</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Живлення відновлено</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Критичний заряд батареї</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Потрібна заміна батареї</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Перевантаження</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Примусове вимкнення</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Триває вимкнення</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Сервер від’єднано</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Сервер знову під’єднано</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Спрацювало правило</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik запущено</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik зупинено</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation>Історію вимкнено</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Налаштування не збережено</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>Керування ДБЖ: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Про Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Забути всі дані Orvik</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Забути все, що Orvik зберігає на цьому комп’ютері, і вийти?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Тека даних Orvik</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 сервер</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Забути й вийти</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>в’язка ключів: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>запис автозапуску: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Стежить за вашим ДБЖ через сервери NUT і коректно вимикає цей комп’ютер, коли зникає живлення.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Буде видалено без можливості відновлення:
• ваші налаштування, сервери й правила та історію ваших ДБЖ у %1
• паролі ваших серверів у в’язці ключів (%2)
• запис, що запускає Orvik під час входу, %3

Сам Orvik лишається встановленим і наступного разу почне з чистого аркуша.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n сервер</numerusform>
            <numerusform>%n сервери</numerusform>
            <numerusform>%n серверів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» — не дата</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>«%1» — заповнювач, а не дата батареї</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>«%1» — дата в майбутньому</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>введена вами дата</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 рік</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n рік</numerusform>
            <numerusform>%n роки</numerusform>
            <numerusform>%n років</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 місяць</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n місяць</numerusform>
            <numerusform>%n місяці</numerusform>
            <numerusform>%n місяців</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Ще замало відключень для висновку (%1 з 3 потрібних, кожне з витратою щонайменше 5 % заряду)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>рік тому</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>під час першого з цих відключень</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Приблизно такий самий час роботи, як %1, за того самого навантаження</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Приблизно на %1 % менше часу роботи, ніж %2, за того самого навантаження</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Приблизно на %1 % більше часу роботи, ніж %2, за того самого навантаження</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Догляд за батареєю</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Встановлено</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source> years</source>
        <translation> років</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Замінити через</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Щокварталу (січ., квіт., лип., жовт.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>день </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Самоперевірка</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Без позначки: дата, яку повідомляє ДБЖ (battery.date, інакше battery.mfr.date). «Я замінив батарею» на картці стану ставить сьогоднішню дату.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Швидка перевірка батареї, якщо ДБЖ її пропонує і користувачу дозволено її запускати (instcmds в upsd.users). Пропускається й повторюється наступного дня, якщо ДБЖ працює від батареї, заряд нижче 90 % або минуло менше години після відключення. Її час роботи від батареї не запускає правил і не оголошується.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Батарею встановлено</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Замінити через (років)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Самоперевірка батареї</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>День місяця</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Година</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Замініть батарею %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 Батарею %1 скоро треба замінити</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>Батарею встановлено %1 (%2 тому, за даними: %3); замініть її до %4. Після цього виберіть «Я замінив батарею» на її картці у вікні стану.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Перевірка батареї на %1 не вдалася</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. Під час відключення батарея може не витримати навантаження.</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>Канал %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Мій телефон</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Надсилати сповіщення через цей канал</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Додаткові сертифікати ЦС</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Лише для сервера з власним ЦС (файл PEM)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Сертифікати ЦС</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Тихі години: жодних інших подій з</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Надіслати тест</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Токен доступу (необов’язково)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Токен доступу</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>токен доступу</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Токен застосунку</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>токен застосунку</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Адреса вебхука</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>адреса вебхука</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>Тіло JSON</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Заповнювачі: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Заголовок токена</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Значення заголовка</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>значення заголовка</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Сервер SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (зазвичай порт 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS під час з’єднання (зазвичай порт 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Шифрування</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Порожньо: без входу</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (надсилається завжди)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 мінімальний</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 низький</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 типовий</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 високий</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 терміновий</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Примусове вимкнення, критичний заряд батареї та вимкнення, що вже триває, надсилаються завжди, навіть у тихі години. Сповіщення, яке не вдалося доставити, зберігається (останні 500) і надсилається з його часом, коли канал знову відповість.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Кожен підставляється як текст JSON, тож його треба брати в лапки; {critical} — це true або false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Тиша з</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Тиша до</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Надсилання тесту</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>password</source>
        <translation>пароль</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 подія</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>тиша %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Доставлено: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n подія</numerusform>
            <numerusform>%n події</numerusform>
            <numerusform>%n подій</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Канали сповіщень</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Додати канал</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Вилучити…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Надіслати тест</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: канал сповіщень %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ В’язка ключів не прийняла секрет каналу, тому «%1» не збережено: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Вилучити канал</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Вилучити канал «%1»?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ Канал вилучено, але його секрет лишився у в’язці ключів: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Події живлення надходять і сюди: ntfy, Gotify, будь-який вебхук (Home Assistant, Discord, Slack…) та електронна пошта. Токени й паролі зберігаються у в’язці ключів.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Його налаштування і секрет у в’язці ключів буде видалено, як і сповіщення, які він ще не доставив.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Канали сповіщень</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Надсилання тесту</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>заряд батареї %1 %2%</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>Заряд батареї %1%</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>час роботи від батареї %1 %2 хв</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>Час роботи від батареї %1 хв</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>ДБЖ працює від батареї</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>ДБЖ працює від батареї</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>ДБЖ повідомляє про низький заряд</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>Заряд батареї ДБЖ критично низький</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>навантаження ДБЖ %1 %2%</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>Навантаження ДБЖ %1%</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>заряд батареї %1 %2% І час роботи %1 %3 хв</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Батарея на %1%, лишилось %2 хв</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>сервер ДБЖ наказує примусово вимкнутися (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>Сервер ДБЖ наказав примусово вимкнутися</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Лише сповістити</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Виконати скрипт</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Вимкнути зараз</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Вимкнути із затримкою</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>лише сповістити</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>виконати скрипт</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>вимкнути цей %1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>вимкнути цей %1 через 1 секунду</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>вимкнути цей %1 через %2 с</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>перевести цей %1 у сон</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хвилин</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 блок живлення (%1) ще безпечний</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n блок живлення (%1) ще безпечний</numerusform>
            <numerusform>%n блоки живлення (%1) ще безпечні</numerusform>
            <numerusform>%n блоків живлення (%1) ще безпечні</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (потрібно %2): поки що без вимкнення.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>Автоматичне вимкнення вимкнено: збережіть роботу й вимкніть цей %1 зараз.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Моніторинг пульсу</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Увімкнути моніторинг пульсу</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>URL пульсу</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Інтервал пульсу (хвилини)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ Це не адреса http чи https: пульс не надсилається</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Надсилати періодичні HTTP GET-запити на URL для моніторингу стану (наприклад, status.example.com, служби моніторингу доступності)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хвилин</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source> min</source>
        <translation> хв</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>Остання година</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 години</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 днів</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 днів</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Рік</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (мін. %1, макс. %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Немає даних за цей період</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>Від батареї</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Живлення відновлено</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Низький заряд</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Замінити батарею</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Перевантаження</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Примусове вимкнення</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>З’єднання втрачено</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>З’єднання відновлено</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Дані застаріли</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Дані актуальні</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Правило спрацювало</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik запущено</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik зупинено</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Перевірка батареї</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Батарею замінено</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>Експортувати CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Показники цього сервера…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Події, показані нижче…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Сервер:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Період:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Заштриховано: помаранчевим — робота від батареї під час відключення; фіолетовим — самоперевірка батареї.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Усі види</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Події &amp;для:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Подія</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Подробиці</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Усі сервери</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Тенденція часу роботи за останній рік: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 порівнянних відключень і перевірок)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Тенденція часу роботи: не вдається прочитати історію (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 показники.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik події.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Експортувати CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Не вдалося експортувати</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Події для</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Вид події</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Журнал подій</translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation>ДБЖ</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Усі ДБЖ, які читає UPower, уже відстежуються.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>Змінити ДБЖ цього комп’ютера</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>Додати ДБЖ цього комп’ютера</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Натомість додати сервер NUT…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Ця збірка не може читати UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>ДБЖ (%1)</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, тому жоден ДБЖ цього комп’ютера не можна прочитати. UPower входить до стільниці: щойно він запрацює, ДБЖ з’явиться тут.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower не бачить жодного ДБЖ. Під’єднайте USB-кабель ДБЖ до цього комп’ютера. Якщо тут для нього працює драйвер NUT, драйвер займає пристрій і UPower не може його прочитати: тоді додайте сервер NUT цього комп’ютера (localhost).</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>Пристрої ДБЖ, які UPower читає на власних портах (USB) цього пристрою (%1). Orvik стежить за вибраним і після від’єднання та повторного під’єднання.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Коли UPower попереджає про низький заряд батареї під час роботи від батареї, Orvik вимикає цей %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>серійний номер %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>Пристрої ДБЖ</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Додати сервер…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Скасувати вимкнення</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Сервери</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Показати стан…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Історія…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Оновити стан</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Керувати серверами…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Керувати правилами…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Про Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Відвідати вебсайт…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Скасувати вимкнення (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 тепер працює від батареї (лишилось %2%)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 тепер працює від батареї</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Відключення живлення</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Живлення відновлено</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 знову живиться від мережі</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>Заряд батареї %1 критично низький: %2%</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>Заряд батареї %1 критично низький</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (лишилось приблизно %n хвилина)</numerusform>
            <numerusform> (лишилось приблизно %n хвилини)</numerusform>
            <numerusform> (лишилось приблизно %n хвилин)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Попередження: низький заряд батареї</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Потрібна заміна батареї</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 повідомляє, що батарею треба замінити</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 Перевантаження ДБЖ</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 перевантажено — негайно зменште споживання</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Примусове вимкнення</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 наказав усім комп’ютерам на ДБЖ вимкнутися (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Сервер від’єднано</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Втрачено з’єднання з сервером NUT «%1»</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Сервер знову під’єднано</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>З’єднання з сервером NUT «%1» відновлено</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 ДБЖ від’єднано</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>ДБЖ «%1» цього комп’ютера від’єднано, або UPower більше його не читає</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ ДБЖ знову під’єднано</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>ДБЖ «%1» цього комп’ютера під’єднано, і він знову читається</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Моніторинг</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Інтервал оновлення (секунди)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Інтервал оновлення:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Як часто перевіряти стан ДБЖ (щонайменше 5 секунд)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Сповіщення про зміну стану</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Звук під час спрацювання правила</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Отримувати сповіщення, коли змінюється стан ДБЖ або спрацьовують правила</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>Налаштувати NUT для цього ДБЖ</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>ДБЖ:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Назва в NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Дозволити іншим комп’ютерам у мережі читати цей ДБЖ</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Дозволити Orvik змінювати налаштування ДБЖ і виконувати його команди</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Запускатися знову, коли повернеться живлення (ДБЖ вимикає свій вихід після вимкнення)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Обслуговується NUT на цьому комп’ютері. Orvik стежить за %1 на localhost як користувач orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>ДБЖ</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT на цьому комп’ютері)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT обслуговує ДБЖ, але його пароль не вдалося зберегти у в’язці ключів: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT обслуговуватиме цей ДБЖ на цьому комп’ютері: його команди й налаштування, інші комп’ютери, які він живить, і коректне вимкнення наприкінці відключення. Файли NUT спершу буде збережено й повернуто, якщо щось піде не так. У вас один раз запитають пароль адміністратора.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>Наприкінці вимкнення під час роботи від батареї NUT наказує ДБЖ вимкнути вихід; коли живлення повертається, ДБЖ знову вмикає його, і комп’ютер запускається, якщо в його мікропрограмі «Restore on AC power loss» має значення «Power On».</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>На цьому комп’ютері: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Скасувати вимкнення</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Цей %1 вимкнеться через %2 (правило «%3»).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>комп’ютер</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>системна в’язка ключів (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>що в’язка ключів Secret Service запущена й розблокована</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>в’язка ключів</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Лоток</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>Показувати на панелі завдань</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Скрипт не знайдено: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Не вдалося виконати скрипт: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>Скрипт завершився з кодом %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: помилка</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Керування живленням системи</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik може вимикати цей комп’ютер</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Випробувати: питає вас, перш ніж щось вимкнеться.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Просить систему вимкнутися або заснути, як це робить меню стільниці. Подробиці: через %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Перевірити вимкнення</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Цей ДБЖ живить цей %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Блоків живлення, які він живить:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Скільки блоків живлення цього пристрою (%1) живить ДБЖ. %1 із двома блоками живлення на двох ДБЖ: 1 для кожного ДБЖ.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Блоки живлення, які живить цей ДБЖ</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>увійти як NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>пароль із першого рядка FILE або зі стандартного введення</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>виводити стан знову після кожного опитування, доки не перервуть</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>LOGIN до ДБЖ як комп’ютер, який він живить; вивести NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (типово, як в Orvik) або off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>також довіряти центру сертифікації з FILE (PEM)</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>довіряти лише сертифікату з цим відбитком SHA-256</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>вивести миттєві команди й змінювані налаштування ДБЖ</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>виконати миттєву команду й вивести її результат</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>задати змінювану змінну й вивести результат</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>замість сервера вивести пристрої ДБЖ з UPower цього комп’ютера
або один із них (за серійним номером чи власним шляхом) як стан JSON;
з --watch — знову за кожної зміни</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>вивести цю довідку</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>вивести версію</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Питає сервер NUT, що побачив би Orvik: без ДБЖ — його таблицю ДБЖ, з ДБЖ — стан
цього ДБЖ одним рядком JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Код виходу: 0 — успіх, 1 — помилка або відмова, 2 — неправильне використання. Див. orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Push-сповіщення</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Увімкнути push-сповіщення</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>ID групи або ID пристрою</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Введіть ID групи або ID пристрою — API сам розрізняє обидва</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Необов’язкові поля</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>URL значка (необов’язково)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Тип групи (необов’язково)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Сповіщення про події</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Сповіщати про відключення живлення</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Сповіщати про відновлення живлення</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Сповіщати про низький заряд батареї</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Сповіщати про від’єднання сервера</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Сповіщати про повторне під’єднання сервера</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Сповіщати про примусове вимкнення</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Надіслати тестове сповіщення</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>Про Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex — проста служба push-сповіщень.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Завантажити з App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>Документація API</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Тестове сповіщення Orvik</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Тестове сповіщення успішно надіслано!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Помилка: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>URL значка: власний значок для сповіщень
Тип групи: ідентифікатор гілки/групи для впорядкування сповіщень</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Ваші push-сповіщення працюють! Ви отримуватимете сповіщення, коли змінюватиметься стан ДБЖ.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Надсилання тестового сповіщення</translation>
    </message>
    <message>
        <source>token</source>
        <translation>токен</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>&lt;b&gt;⚠️ Advanced Feature: Scripts run with your user permissions&lt;/b&gt;</source>
        <translation>&lt;b&gt;⚠️ Розширена функція: скрипти виконуються з вашими правами користувача&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Налаштування sudo без пароля для аварійного вимкнення:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Відкрийте термінал і виконайте:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Додайте цей рядок у кінці (замініть &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Збережіть і вийдіть (Ctrl+O, Enter, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Приклад скрипту для жорсткого аварійного вимкнення:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Змінити правило</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Додати правило</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Виберіть скрипт</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Скрипти (*.sh *.bash);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Відомості про правило</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>напр., Аварійне вимкнення</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Назва правила</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Виберіть сервер</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Умова</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Тип умови</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Порівняння</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Час роботи</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Час утримання</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>Умова має виконуватися протягом часу утримання, перш ніж правило спрацює</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Виберіть скрипт</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Шлях до скрипту</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Під час спрацювання це вимкне ваш %1</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Показувати сповіщення</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Лишіть порожнім для типового повідомлення</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Власне повідомлення</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Попередній перегляд правила</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Щоб виконувати команди з правами адміністратора, використовуйте sudo у скрипті. sudo без пароля для окремих команд можна налаштувати в /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Попередження: жорстке вимкнення може спричинити втрату даних або пошкодження файлів. Використовуйте лише в аварійних ситуаціях під час відключення живлення. Перевірте скрипт, перш ніж на нього покладатися!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хвилин</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source> min</source>
        <translation> хв</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Введіть назву</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Виберіть сервер</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Введіть скінченне десяткове число (наприклад, 20 або 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Введіть ціле число секунд</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>Затримка не може бути від’ємною</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Виберіть скрипт</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>Час утримання не може бути від’ємним</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>ДБЖ не повідомляє навантаження</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>ДБЖ не повідомляє заряд батареї</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>ДБЖ не повідомляє час роботи від батареї</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (правило вимкнено)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>СПРАЦЮЄ</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Не спрацює</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Якщо %1 протягом %2 с на %3, тоді %4, зі сповіщенням</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Якщо %1 протягом %2 с на %3, тоді %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Якщо %1 протягом %2 с, тоді %3, зі сповіщенням</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Якщо %1 протягом %2 с, тоді %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 с тому</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 хв тому</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 год тому</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 дн. тому</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Немає даних від %1 — можливо, сервер від’єднано</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>Стан ДБЖ: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Поточне навантаження: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Поточний заряд: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Поточний час роботи: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>заряд</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>час роботи</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>ДБЖ не повідомляє: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Заряд: %1, час роботи: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Правила вимкнення</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Додати правило…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Немає серверів</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Спершу додайте сервер, а тоді створюйте правила</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Немає правил</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Додайте правило вимкнення, щоб автоматизувати дії залежно від стану ДБЖ</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Непризначені правила</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>утримання %1 с</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Сповіщати</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Востаннє: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Перевірити правило на поточних даних ДБЖ</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Вимкнути це правило</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Увімкнути це правило</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Змінити правило</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Видалити це правило</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Додати сервер</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Змінити сервер</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Увімкнути моніторинг</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Перевірка з’єднання</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Шифрування</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Лише системні ЦС</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Файл ЦС</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>Сертифікат ЦС</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>Сертифікати PEM (*.pem *.crt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Забути</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Довірений</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>З’єднатися без шифрування</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Довіряти новому сертифікату</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Довіряти цьому сертифікату</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Відомості про сервер</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>напр., ДБЖ офісу</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Вузол</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>Пристрій ДБЖ</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Поточний пристрій ДБЖ</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>Назва ДБЖ лише для читання. Щоб змінити її, натисніть «Перевірити з’єднання».</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>Виберіть пристрій ДБЖ</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>Назва у [дужках] — це ідентифікатор пристрою, який використовує NUT</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Вхід (обов’язково)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Вхід (необов’язково)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Потрібен, лише якщо ваш сервер NUT вимагає входу.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обов’язково</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необов’язково</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: виберіть один вище.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Помилка в’язки ключів</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik входить до ДБЖ, щоб його сервер чекав на цей %1, перш ніж вимкнути живлення, і вимикає його, коли стан ДБЖ критичний. Для цього потрібні користувач і пароль сервера.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Коли пропонується: TLS, щойно сервер його має, з перевіркою. Обов’язково: ніколи не з’єднуватися без TLS. Вимк.: відкритий текст, як NUT говорив завжди.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>Потрібно виявити пристрій ДБЖ
Натисніть «Перевірити з’єднання» вище, щоб знайти доступні пристрої ДБЖ на вашому сервері</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Щоб автоматично виявити й вибрати пристрій ДБЖ, потрібно перевірити з’єднання. Ручне введення вимкнено, щоб уникнути помилок.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Щоб змінити пристрій ДБЖ, натисніть «Перевірити з’єднання» й знайдіть доступні пристрої</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Виберіть пристрій ДБЖ для моніторингу. Назва у [дужках] — це справжній ідентифікатор пристрою.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>ДБЖ, що живить цей %1, потребує користувача свого сервера NUT, якому дозволено входити як монітор («upsmon» в upsd.users сервера).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Лише сертифікат із SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Облікові дані безпечно зберігаються в: %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Перевірка з’єднання</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Забути довірений сертифікат</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Перевірити з’єднання</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>напр., 192.168.1.100 або ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>пароль</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Примусове вимкнення</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Від мережі</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Від батареї</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низький заряд</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Цей %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Не зашифровано</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Можна зашифрувати: змініть, щоб увімкнути</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Поза мережею</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Застарілі</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Оновлено: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>Знайдено 1 ДБЖ</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>З’єднано, але пристроїв ДБЖ не знайдено</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Не вдалося з’єднатися: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Неправильний номер порту</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Зашифровано: %1, сертифікат %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>довірений за відбитком</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>перевірений ЦС</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Не зашифровано: сервер не пропонує TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Суб’єкт: %1
Видавець: %2
Чинний: з %3 до %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>Не вдалося зберегти облікові дані в %1. Перевірте, %2.

Помилка: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Драйвер NUT забрав цей ДБЖ в UPower: сервер NUT цього пристрою (%1) обслуговує його як «%2».</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Вхід не виконано: Orvik може стежити за ДБЖ, але його сервер не чекатиме на цей %1, перш ніж вимкнути живлення.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
Сервер відхилив вхід «%1» (відповідь: %2): ім’я користувача чи пароль неправильні, або користувачу не дозволено входити як монітор («upsmon» в upsd.users сервера).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Доки це не дозволено, сервер не чекатиме на цей %1, перш ніж вимкнути живлення.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Вхід як «%1»: сервер зараховує цей %2 до тих, які живить ДБЖ. Чи може користувач змінювати налаштування або виконувати команди, стане видно під час першої спроби.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>Знайдено %n ДБЖ</numerusform>
            <numerusform>Знайдено %n ДБЖ</numerusform>
            <numerusform>Знайдено %n ДБЖ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Додати всі %n ДБЖ</numerusform>
            <numerusform>Додати всі %n ДБЖ</numerusform>
            <numerusform>Додати всі %n ДБЖ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>Додати %n ДБЖ</numerusform>
            <numerusform>Додати %n ДБЖ</numerusform>
            <numerusform>Додати %n ДБЖ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 ДБЖ</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>, усі вимкнено</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>Увімкнено %1 з %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Новий ДБЖ на %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Новий ДБЖ на %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n ДБЖ</numerusform>
            <numerusform>%n ДБЖ</numerusform>
            <numerusform>%n ДБЖ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Налаштувати NUT для цього ДБЖ…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>Перезапустити драйвер NUT…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Вилучити це налаштування NUT…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Повернути файли NUT до стану, в якому вони були до налаштування Orvik, і зупинити те, що він запустив</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>Вилучити налаштування NUT</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>Вилучити налаштування NUT від Orvik з цього комп’ютера?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Також перестати стежити за «%1» (його правила й історію буде видалено)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Вилучити налаштування</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>Налаштування NUT від Orvik вилучено.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>Налаштування NUT від Orvik не вилучено.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>Перезапустити драйвер NUT</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT знову обслуговує %1.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>Драйвер NUT для %1 не повернувся.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Обслуговувати цей ДБЖ через NUT на цьому комп’ютері: його команди й налаштування, інші комп’ютери, які він живить; його правила й історія лишаються</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Знову передати ДБЖ драйверу NUT і перезапустити драйвер та upsd (допомагає при застарілих даних і драйвері, що не може відкрити ДБЖ)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>Файли NUT повернуться до стану перед останнім налаштуванням Orvik, а служби NUT, які воно запустило, буде зупинено. У вас запитають пароль адміністратора.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>Сервери NUT</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Додати сервер…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Налаштувати NUT для цього ДБЖ…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>Додати ДБЖ цього комп’ютера…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Немає серверів</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Увімкнути всі</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Вимкнути всі</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Почати стежити за кожним ДБЖ %1</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Перестати стежити за кожним ДБЖ %1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Вилучити всі</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Видалити записи кожного ДБЖ %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Вилучити всі ДБЖ</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Вилучити всі ДБЖ %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Живить цей %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ Сервер не чекатиме на цей %1, перш ніж вимкнути живлення.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Подробиці: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Перейти на сервер NUT</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Вимкнути моніторинг цього сервера</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Увімкнути моніторинг цього сервера</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Змінити налаштування сервера</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Видалити цей сервер</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>Керування ДБЖ: команди й налаштування</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Додайте сервер NUT або ДБЖ, під’єднаний до цього пристрою (%1), щоб почати моніторинг</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Записи (%1) для %2 буде видалено разом із правилами вимкнення та історією. Сам сервер не зміниться.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Відтепер стежити за цим ДБЖ через сервер NUT; його правила й історія лишаються</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Додати %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 не виконано повторно</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: вимкнення заплановано</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Ваш %1 вимкнеться через %2 с. Натисніть, щоб скасувати.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: вимкнення скасовано</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>Вимкнення, заплановане правилом «%1», скасовано. Цей %2 лишається ввімкненим.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik вимикає цей %1 зараз, поки ДБЖ не розрядився.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Перевірка вимкнення</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Буде перевірено вимкнення через %1.

✅ Готово до автоматичного вимкнення

Виконати справжнє вимкнення зараз?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>Воно виконалося о %1. Воно виконається знову, коли умова мине (наприклад, повернеться живлення), або через %2 хв після виконання.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Скасувати вимкнення</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Правила вимкнення</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Вимикати, коли стан ДБЖ критичний або його сервер так наказує</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Блоки живлення, які мають лишатися безпечними:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Автоматичне вимкнення</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Налаштувати правила вимкнення</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Для ДБЖ, що живить цей %1: робота від батареї з низьким зарядом або примусове вимкнення (FSD), наказане його сервером. Вимк.: ви лише отримуєте сповіщення.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>%1 із двома блоками живлення на двох ДБЖ працює від будь-якого з них: з 1 тут про один критичний ДБЖ лише повідомляється, а два критичні вимикають його. Кожен ДБЖ вказує в налаштуваннях свого сервера, скільки блоків живлення він живить.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Налаштувати автоматичне вимкнення (%1) за рівнем заряду, часом роботи або станом ДБЖ</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Створюйте правила, щоб автоматично вимикати, присипляти або виконувати скрипти, коли заряд батареї досягає критичного рівня.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Блоки живлення, які мають лишатися безпечними</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Вимкнути зараз</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Заряд</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Час роботи</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Навантаження</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Активна потужність</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Повна потужність</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>ДБЖ</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Відомості про батарею</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Встановлено</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Виготовлено</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Остання самоперевірка</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Примусове вимкнення</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Перевантаження</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низький заряд</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Від батареї</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Від мережі</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Замінити батарею</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Розряджається</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Обхід</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Зниження</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Підвищення</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Зашифровано (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Не зашифровано</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Вік батареї невідомий: введіть день її встановлення в налаштуваннях сервера</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Батареї %1 (%2); замінити до %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Скоро замінити</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Замініть батарею</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Оновлено: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Поза мережею</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Застарілі</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>Самоперевірка, %1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>Заряд, 24 год</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Навантаження, 24 год</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Історія…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>ДБЖ повідомляє: %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>Я замінив батарею</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Керування…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Керувати серверами…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Додати сервер…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>ДБЖ не налаштовано</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Додайте сервер NUT вашого ДБЖ, щоб бачити тут його стан</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Немає активного моніторингу</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Жоден увімкнений сервер ще не відповів</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Зупинити моніторинг</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Почати моніторинг</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Цей %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>примусове вимкнення</translation>
    </message>
    <message>
        <source>online</source>
        <translation>від мережі</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>від батареї</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>в обході</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>вихід вимкнено</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>заряджається</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>розряджається</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>низький заряд</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>високий заряд</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>замінити батарею</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>перевантажено</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>знижує високу вхідну напругу</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>підвищує низьку вхідну напругу</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>калібрування</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>триває самоперевірка</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>тривога</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>очікування даних</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>Батарея: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Стан: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Навантаження: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Вхід: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Вихід: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Температура: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Темп. батареї: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>ДБЖ не налаштовано</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>ДБЖ не під’єднано</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Від’єднано</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Оновлено: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Сервери не налаштовано</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (поза мережею)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (під’єднано)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Час роботи: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Модель: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Тип: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Виробник: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Потрібна заміна батареї</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ ДБЖ перевантажено</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Керування…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ Значок: %1</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Зробити значком: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>лишилось %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ Від мережі — ДБЖ працює від мережі</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ Від батареї — ДБЖ працює від батареї</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Низький заряд — заряд батареї критично низький</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Від’єднано — жоден ДБЖ не під’єднано</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Значки мають колір вашої системної панелі (пристосовуються до світлого й темного режиму)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Легенда значків: %1</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower не запущено</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower не відповів: %1</translation>
    </message>
</context>
<context>
    <name>UPowerPolicy</name>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down (with the switch above on) when UPower warns of a low battery while on battery. UPower&apos;s own settings (%1) could not be read; Orvik never changes them.</source>
        <translation>Для ДБЖ, під’єднаного до цього комп’ютера (UPower): Orvik вимикає комп’ютер (коли перемикач вище ввімкнено), щойно UPower попередить про низький заряд батареї під час роботи від батареї. Власні налаштування UPower (%1) не вдалося прочитати; Orvik ніколи їх не змінює.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>лишилось %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Для ДБЖ, під’єднаного до цього комп’ютера (UPower): Orvik вимикає комп’ютер першим (коли перемикач вище ввімкнено), щойно UPower попередить про низький заряд батареї (на %1) під час роботи від батареї. Власна дія UPower, %2, настала б лише на %3 (%4; Orvik ніколи її не змінює).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Звуковий сигнал</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Перевірка батареї</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Навантаження</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Вимкнення</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>Назва в NUT: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>З’єднання…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Додати облікові дані…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>Не вдалося прочитати елементи керування: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>Ще %1 (%2) не показано: показано лише перші %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Описи після перших %1 КБ пропущено.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Вимкнено: для цього сервера не задано ім’я користувача й пароль.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>ДБЖ не пропонує команд.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>ДБЖ не має налаштувань, які можна змінити.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Сторінка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 з %3 (%4)</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Виконати…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Виконати</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Не надіслано: %1 приймає %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Вимкнути живлення?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>Виконати %1 на ДБЖ %2 сервера %3?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Усе, що під’єднано до ДБЖ %1, втратить живлення, зокрема цей комп’ютер, якщо він серед них.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Вимкнути живлення</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Надсилання…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Помилка: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; ДБЖ повідомляє: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Вимкнено: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Команди й налаштування потребують імені користувача й пароля користувача з правами в upsd.users; для цього сервера їх немає.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>Команд: %1, налаштувань: %2. «OK» від сервера означає лише, що він передав запит; кожен результат нижче — це те, що повідомив драйвер ДБЖ.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Виконати %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Застосувати %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>команд</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>налаштувань</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Стежить за ДБЖ через сервери NUT, показує їх у системному лотку й виконує ваші правила вимкнення, коли зникає живлення.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Моніторинг без лотка й вікон (дисплей не потрібен).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Вивести діагностичний звіт (налаштування, сервери, перевірку з’єднання кожного ввімкненого сервера; без паролів) і завершити роботу.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>З --report: лишити в ньому назву цього комп’ютера та імена користувачів серверів.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Вивести, що містить історія SERVER (назва або ID): похвилинні й погодинні показники та відключення, або з --events журнал подій; потім завершити роботу.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>З --history: як далеко назад, наприклад 90m, 24h (типово), 7d або 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>З --history: CSV замість таблиці.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>З --history: журнал подій замість показників.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>З --history: вік батареї й дата заміни, її останні самоперевірки та тенденція часу роботи за останній рік.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Надіслати тестове сповіщення через кожен увімкнений канал, вивести відповідь кожного сервера й завершити роботу (1, якщо щось не вдалося).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Використання: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показує довідку щодо параметрів командного рядка.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показує відомості про версію.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Неочікуваний аргумент: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметри]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показує довідку, зокрема параметри Qt.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Або додайте кілька ДБЖ цього сервера одразу:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Додати всі ДБЖ</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Кожен позначений ДБЖ стає записом з адресою, шифруванням і входом цього сервера (один запис у в’язці ключів для всіх). Лише вибраний вище ДБЖ живить цей %1.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>ДБЖ, які треба додати</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Сховати: %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Показати: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Сервери</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Правила вимкнення</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik — стан</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik — історія</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik — налаштування</translation>
    </message>
</context>
</TS>
