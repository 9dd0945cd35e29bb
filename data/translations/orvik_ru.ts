<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Клиент Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Сделано с</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>разработчиками Orvik</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>создателями</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Следите за состоянием ИБП, настраивайте правила выключения и получайте уведомления о событиях питания.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Сборка %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Забыть все данные Orvik…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Отправка журнала отладки</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Диагностический отчёт</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Не включать имя этого компьютера и имена пользователей серверов</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Ваш адрес электронной почты</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Какая проблема возникла?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Опишите, пожалуйста, проблему</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Отправить журнал отладки</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Сохранить отчёт…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Сохранить тот же отчёт в файл, чтобы приложить его к сообщению об ошибке</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Сбор отладочной информации…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Отправка на сервер…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Не удалось отправить: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Отчёт сохранён в </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Не удалось сохранить отчёт: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Все настройки вернутся к значениям по умолчанию. Ваши серверы и правила не изменятся.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Настройки, серверы, правила, история, пароли серверов в связке ключей и запись автозапуска: всё, прежде чем вы выйдете.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Отчёт, помогающий найти проблему: версия Orvik, его настройки, ваши серверы и правила (без паролей), что сейчас отвечает каждый сервер, и последние строки журнала.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Отправка журнала отладки</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1: отсутствует</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 должен быть адресом http:// или https://</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 не должен содержать имени пользователя или пароля: введите токен в его поле</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>Каналу нужно название</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>Тема должна состоять из 1–64 букв, цифр, «-» или «_»</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify нужен токен приложения</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>Адрес вебхука</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>Метод должен быть POST, PUT или PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>Имя заголовка может содержать только буквы, цифры и «-»</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Назовите заголовок, который несёт токен (например, Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>Токен должен быть одной строкой</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Не указан сервер SMTP</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>Порт должен быть от 1 до 65535</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>Отправитель должен быть одним адресом, например ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Укажите хотя бы одного получателя</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>«%1» — не адрес электронной почты</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Не указан пароль для %1</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>Имя пользователя должно быть одной строкой</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Отключение питания</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Питание восстановлено</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Критический заряд батареи</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Требуется замена батареи</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Перегрузка</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Принудительное выключение</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Идёт выключение</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Сервер отключён</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Сервер снова подключён</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Сработало правило</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik запущен</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik остановлен</translation>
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
        <translation>История выключена</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ Настройки не сохранены</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>Управление ИБП: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Об Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Забыть все данные Orvik</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Забыть всё, что Orvik хранит на этом компьютере, и выйти?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Папка данных Orvik</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 сервер</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Забыть и выйти</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>связка ключей: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>запись автозапуска: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Следит за вашим ИБП через серверы NUT и корректно выключает этот компьютер, когда пропадает питание.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Будет удалено без возможности восстановления:
• ваши настройки, серверы и правила, а также история ваших ИБП, в %1
• пароли ваших серверов в связке ключей (%2)
• запись, запускающая Orvik при входе в систему, %3

Сам Orvik останется установленным и в следующий раз начнёт с чистого листа.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n сервер</numerusform>
            <numerusform>%n сервера</numerusform>
            <numerusform>%n серверов</numerusform>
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
        <translation>«%1» — заполнитель, а не дата батареи</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>«%1» — дата в будущем</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>введённая вами дата</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 год</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 месяц</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Пока мало отключений для вывода (%1 из 3 нужных, каждое с расходом не менее 5 % заряда)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>год назад</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>при первом из этих отключений</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Примерно то же время работы, что и %1, при той же нагрузке</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Примерно на %1 % меньше времени работы, чем %2, при той же нагрузке</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Примерно на %1 % больше времени работы, чем %2, при той же нагрузке</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Уход за батареей</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Установлена</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source> years</source>
        <translation> лет</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Заменить через</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Ежеквартально (янв., апр., июл., окт.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>день </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Самотест</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Без отметки: дата, сообщаемая ИБП (battery.date, иначе battery.mfr.date). «Я заменил батарею» на карточке состояния ставит сегодняшнюю дату.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Быстрая проверка батареи, если ИБП её предлагает и пользователю разрешено её запускать (instcmds в upsd.users). Пропускается и повторяется на следующий день при работе от батареи, заряде ниже 90 % или в течение часа после отключения. Её время работы от батареи не запускает правил и не объявляется.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Батарея установлена</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Заменить через (лет)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Самотест батареи</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Замените батарею %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 Батарею %1 скоро нужно заменить</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>Его батарея установлена %1 (%2 назад, по данным: %3); замените её до %4. Затем выберите «Я заменил батарею» на его карточке в окне состояния.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 Проверка батареи на %1 не пройдена</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. Во время отключения батарея может не выдержать нагрузку.</translation>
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
        <translation>Название</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Мой телефон</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Отправлять оповещения через этот канал</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Дополнительные сертификаты ЦС</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Только для сервера с собственным ЦС (файл PEM)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Сертификаты ЦС</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Тихие часы: никаких других событий с</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Отправить тест</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>Токен доступа (необязательно)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Токен доступа</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>токен доступа</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Токен приложения</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>токен приложения</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Адрес вебхука</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>адрес вебхука</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>Тело JSON</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Подстановки: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Заголовок токена</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Значение заголовка</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>значение заголовка</translation>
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
        <translation>STARTTLS (обычно порт 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS при подключении (обычно порт 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Пусто: без входа</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (отправляется всегда)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 минимальный</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 низкий</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 обычный</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 высокий</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 срочный</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Принудительное выключение, критический заряд батареи и идущее выключение отправляются всегда, даже в тихие часы. Оповещение, которое не удалось доставить, сохраняется (последние 500) и отправляется с его временем, когда канал снова ответит.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Каждая подставляется как текст JSON, поэтому её нужно брать в кавычки; {critical} — это true или false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Тишина с</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Тишина до</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Отправка теста</translation>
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
        <translation>1 событие</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>тишина %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Доставлено: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n событие</numerusform>
            <numerusform>%n события</numerusform>
            <numerusform>%n событий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Каналы оповещений</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Отправить тест</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: канал оповещений %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ Связка ключей не приняла секрет канала, поэтому «%1» не сохранён: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Удалить канал «%1»?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ Канал удалён, но его секрет остался в связке ключей: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>События питания отправляются и сюда: ntfy, Gotify, любой вебхук (Home Assistant, Discord, Slack…) и электронная почта. Токены и пароли хранятся в связке ключей.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Его настройки и секрет в связке ключей будут удалены, как и оповещения, которые он ещё не доставил.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Каналы оповещений</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Отправка теста</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>заряд батареи %1 %2%</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>Заряд батареи %1%</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>время работы от батареи %1 %2 мин</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>Время работы от батареи %1 мин</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>ИБП работает от батареи</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>ИБП работает от батареи</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>ИБП сообщает о низком заряде</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>Заряд батареи ИБП критически низкий</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>нагрузка ИБП %1 %2%</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>Нагрузка ИБП %1%</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>заряд батареи %1 %2% И время работы %1 %3 мин</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Батарея на %1%, осталось %2 мин</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>сервер ИБП приказывает принудительно выключиться (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>Сервер ИБП приказал принудительно выключиться</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Только уведомить</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Запустить скрипт</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Выключить сейчас</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Выключить с задержкой</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>только уведомить</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>запустить скрипт</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>выключить этот %1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>выключить этот %1 через 1 секунду</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>выключить этот %1 через %2 с</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>перевести этот %1 в сон</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 блок питания (%1) ещё в безопасности</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n блок питания (%1) ещё в безопасности</numerusform>
            <numerusform>%n блока питания (%1) ещё в безопасности</numerusform>
            <numerusform>%n блоков питания (%1) ещё в безопасности</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (нужно %2): пока без выключения.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>Автоматическое выключение отключено: сохраните работу и выключите этот %1 сейчас.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Мониторинг пульса</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Включить мониторинг пульса</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>URL пульса</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Интервал пульса (минуты)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ Это не адрес http или https: пульс не отправляется</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Отправлять периодические HTTP GET-запросы на URL для мониторинга (например, status.example.com, службы мониторинга доступности)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>Последний час</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (мин. %1, макс. %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Нет данных за этот период</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Питание восстановлено</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Низкий заряд</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Заменить батарею</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Перегрузка</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Принудительное выключение</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Соединение потеряно</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Соединение восстановлено</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Данные устарели</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Данные актуальны</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Правило сработало</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik запущен</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik остановлен</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Проверка батареи</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Батарея заменена</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>Экспорт в CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Показания этого сервера…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>События, показанные ниже…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Сервер:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Период:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Заштриховано: оранжевым — работа от батареи во время отключения; фиолетовым — самотест батареи.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Все виды</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>События &amp;для:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Все серверы</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Тенденция времени работы за последний год: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 сравнимых отключений и проверок)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Тенденция времени работы: не удаётся прочитать историю (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 показания.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik события.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Не удалось экспортировать</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>События для</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Вид события</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Журнал событий</translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation>ИБП</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Все ИБП, которые читает UPower, уже отслеживаются.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>Изменить ИБП этого компьютера</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>Добавить ИБП этого компьютера</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Вместо этого добавить сервер NUT…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Эта сборка не может читать UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>ИБП (%1)</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, поэтому ни один ИБП этого компьютера нельзя прочитать. UPower входит в состав рабочего стола: как только он заработает, ИБП появится здесь.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower не видит ни одного ИБП. Подключите USB-кабель ИБП к этому компьютеру. Если здесь для него работает драйвер NUT, драйвер занимает устройство и UPower не может его прочитать: тогда добавьте сервер NUT этого компьютера (localhost).</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>Устройства ИБП, которые UPower читает на собственных портах (USB) этого устройства (%1). Orvik следит за выбранным и после отключения и повторного подключения.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Когда UPower предупреждает о низком заряде при работе ИБП от батареи, Orvik выключает этот %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>серийный номер %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>Устройства ИБП</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Добавить сервер…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Отменить выключение</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Показать состояние…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>История…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Обновить состояние</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Управление серверами…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Управление правилами…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Об Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Открыть сайт…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Отменить выключение (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 теперь работает от батареи (осталось %2%)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 теперь работает от батареи</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Отключение питания</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Питание восстановлено</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 снова работает от сети</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>Заряд батареи %1 критически низкий: %2%</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>Заряд батареи %1 критически низкий</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (осталось примерно %n минута)</numerusform>
            <numerusform> (осталось примерно %n минуты)</numerusform>
            <numerusform> (осталось примерно %n минут)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Предупреждение: низкий заряд батареи</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Требуется замена батареи</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 сообщает, что батарею нужно заменить</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 Перегрузка ИБП</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 перегружен — немедленно уменьшите потребление</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Принудительное выключение</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 приказал всем компьютерам на ИБП выключиться (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Сервер отключён</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>Потеряно соединение с сервером NUT «%1»</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Сервер снова подключён</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>Соединение с сервером NUT «%1» восстановлено</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 ИБП отключён</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>ИБП «%1» этого компьютера отключён, или UPower больше его не читает</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ ИБП снова подключён</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>ИБП «%1» этого компьютера подключён и снова читается</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Интервал обновления (секунды)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Интервал обновления:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Как часто проверять состояние ИБП (не реже 5 секунд)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Уведомления об изменении состояния</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Звук при срабатывании правила</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Получать уведомления, когда меняется состояние ИБП или срабатывают правила</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>Настроить NUT для этого ИБП</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>ИБП:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Имя в NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Разрешить другим компьютерам в сети читать этот ИБП</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Разрешить Orvik менять настройки ИБП и выполнять его команды</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Запускаться снова, когда вернётся питание (ИБП выключает свой выход после выключения)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Обслуживается NUT на этом компьютере. Orvik следит за %1 на localhost как пользователь orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>ИБП</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT на этом компьютере)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT обслуживает ИБП, но его пароль не удалось сохранить в связке ключей: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT будет обслуживать этот ИБП на этом компьютере: его команды и настройки, другие питаемые им компьютеры и корректное выключение в конце отключения. Файлы NUT сначала сохраняются и возвращаются, если что-то пойдёт не так. Пароль администратора будет запрошен один раз.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>В конце выключения при работе от батареи NUT велит ИБП выключить выход; когда питание возвращается, ИБП снова включает его, и компьютер запускается, если в его прошивке «Restore on AC power loss» имеет значение «Power On».</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>На этом компьютере: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Отменить выключение</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Этот %1 выключится через %2 (правило «%3»).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>компьютер</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>системная связка ключей (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>что связка ключей Secret Service запущена и разблокирована</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>связка ключей</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Лоток</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>Показывать на панели задач</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Скрипт не найден: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Не удалось запустить скрипт: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>Скрипт завершился с кодом %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: ошибка</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Управление питанием системы</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik может выключать этот компьютер</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Попробовать: спрашивает вас, прежде чем что-либо выключится.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Просит систему выключиться или уснуть, как это делает меню рабочего стола. Подробности: через %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Проверить выключение</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Этот ИБП питает этот %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Питаемые блоки питания:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Сколько блоков питания этого устройства (%1) питает ИБП. %1 с двумя блоками питания на двух ИБП: 1 для каждого ИБП.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Блоки питания, которые питает этот ИБП</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>войти как NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>пароль из первой строки FILE или из стандартного ввода</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>выводить состояние снова после каждого опроса, пока не прервут</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>выполнить LOGIN в ИБП как питаемый компьютер; вывести NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (по умолчанию, как в Orvik) или off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>также доверять центру сертификации из FILE (PEM)</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>доверять только сертификату с этим отпечатком SHA-256</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>вывести мгновенные команды и изменяемые настройки ИБП</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>выполнить мгновенную команду и вывести её результат</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>задать изменяемую переменную и вывести результат</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>вместо сервера вывести устройства ИБП из UPower этого компьютера
или одно из них (по серийному номеру или собственному пути) как состояние JSON;
с --watch — снова при каждом изменении</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>вывести эту справку</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>вывести версию</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Спрашивает сервер NUT, что увидел бы Orvik: без ИБП — его таблицу ИБП, с ИБП — состояние
этого ИБП одной строкой JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Код выхода: 0 — успех, 1 — ошибка или отказ, 2 — неверное использование. См. orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Push-уведомления</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Включить push-уведомления</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>ID группы или ID устройства</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Введите ID группы или ID устройства — API сам различает оба</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Необязательные поля</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>URL значка (необязательно)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Тип группы (необязательно)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Уведомления о событиях</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Уведомлять об отключении питания</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Уведомлять о восстановлении питания</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Уведомлять о низком заряде батареи</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Уведомлять об отключении сервера</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Уведомлять о повторном подключении сервера</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Уведомлять о принудительном выключении</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Отправить тестовое уведомление</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>О Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex — простая служба push-уведомлений.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Скачать в App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>Документация API</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Тестовое уведомление Orvik</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Тестовое уведомление отправлено!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Ошибка: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>URL значка: свой значок для уведомлений
Тип группы: идентификатор ветки/группы для упорядочивания уведомлений</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Ваши push-уведомления работают! Вы будете получать оповещения, когда меняется состояние ИБП.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Отправка тестового уведомления</translation>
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
        <translation>&lt;b&gt;⚠️ Расширенная функция: скрипты выполняются с вашими правами пользователя&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Настройка sudo без пароля для аварийного выключения:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Откройте терминал и выполните:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Добавьте эту строку в конец (замените &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Сохраните и выйдите (Ctrl+O, Enter, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пример скрипта для жёсткого аварийного выключения:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Изменить правило</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Добавить правило</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Выберите скрипт</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Скрипты (*.sh *.bash);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Сведения о правиле</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>напр., Аварийное выключение</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Название правила</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Выберите сервер</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Тип условия</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Время удержания</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>Условие должно выполняться в течение времени удержания, прежде чем правило сработает</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Выберите скрипт</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Путь к скрипту</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ При срабатывании это выключит ваш %1</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Показывать уведомление</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Оставьте пустым для сообщения по умолчанию</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Своё сообщение</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Предпросмотр правила</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Чтобы выполнять команды с правами администратора, используйте sudo в скрипте. sudo без пароля для отдельных команд настраивается в /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Внимание: жёсткое выключение может привести к потере данных или повреждению файлов. Используйте только в аварийных ситуациях при отключении питания. Проверьте скрипт, прежде чем на него полагаться!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Выберите сервер</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Введите конечное десятичное число (например, 20 или 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Введите целое число секунд</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>Задержка не может быть отрицательной</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Выберите скрипт</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>Время удержания не может быть отрицательным</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>ИБП не сообщает нагрузку</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>ИБП не сообщает заряд батареи</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>ИБП не сообщает время работы от батареи</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (правило выключено)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>СРАБОТАЕТ</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Не сработает</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Если %1 в течение %2 с на %3, то %4, с уведомлением</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Если %1 в течение %2 с на %3, то %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Если %1 в течение %2 с, то %3, с уведомлением</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Если %1 в течение %2 с, то %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 с назад</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 мин назад</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 ч назад</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 дн. назад</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Нет данных от %1 — возможно, сервер отключён</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>Состояние ИБП: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Текущая нагрузка: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Текущий заряд: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Текущее время работы: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>заряд</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>время работы</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>ИБП не сообщает: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Заряд: %1, время работы: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Правила выключения</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Добавить правило…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Нет серверов</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Сначала добавьте сервер, а затем создавайте правила</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Нет правил</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Добавьте правило выключения, чтобы автоматизировать действия в зависимости от состояния ИБП</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Неназначенные правила</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>удержание %1 с</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Уведомлять</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Последний раз: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Проверить правило на текущих данных ИБП</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Выключить это правило</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Включить это правило</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Изменить правило</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Удалить это правило</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Добавить сервер</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Изменить сервер</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Включить мониторинг</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Проверка подключения</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Только системные ЦС</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Файл ЦС</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>Сертификат ЦС</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>Сертификаты PEM (*.pem *.crt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Забыть</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Доверенный</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Подключиться без шифрования</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Доверять новому сертификату</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Доверять этому сертификату</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Сведения о сервере</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>напр., ИБП офиса</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Узел</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>Устройство ИБП</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Текущее устройство ИБП</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>Имя ИБП только для чтения. Чтобы изменить его, нажмите «Проверить подключение».</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>Выберите устройство ИБП</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>Имя в [скобках] — это идентификатор устройства, который использует NUT</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Вход (обязательно)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Вход (необязательно)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Нужен, только если ваш сервер NUT требует входа.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: выберите одно выше.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Ошибка связки ключей</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik входит в ИБП, чтобы его сервер ждал этот %1, прежде чем отключить питание, и выключает его, когда ИБП в критическом состоянии. Для этого нужны пользователь и пароль сервера.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Если предлагается: TLS, когда он есть у сервера, с проверкой. Обязательно: никогда не подключаться без TLS. Выкл.: открытым текстом, как NUT говорил всегда.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>Требуется обнаружить устройство ИБП
Нажмите «Проверить подключение» выше, чтобы найти доступные устройства ИБП на сервере</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Чтобы автоматически обнаружить и выбрать устройство ИБП, нужно проверить подключение. Ручной ввод отключён, чтобы избежать опечаток.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Чтобы сменить устройство ИБП, нажмите «Проверить подключение» и найдите доступные устройства</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Выберите устройство ИБП для мониторинга. Имя в [скобках] — настоящий идентификатор устройства.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>ИБП, питающему этот %1, нужен пользователь его сервера NUT, которому разрешено входить как монитор («upsmon» в upsd.users сервера).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Только сертификат с SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>Учётные данные надёжно хранятся в: %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Проверка подключения</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Забыть доверенный сертификат</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Проверить подключение</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>напр., 192.168.1.100 или ups.local</translation>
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
        <translation>Принудительное выключение</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>От сети</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низкий заряд</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Этот %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Не зашифровано</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Доступно шифрование: измените, чтобы включить</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Устаревшие</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Обновлено: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>Найден 1 ИБП</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Подключено, но устройства ИБП не найдены</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Не удалось подключиться: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Неверный номер порта</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Зашифровано: %1, сертификат %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>доверенный по отпечатку</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>проверенный ЦС</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Не зашифровано: сервер не предлагает TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Субъект: %1
Издатель: %2
Действителен: с %3 по %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>Не удалось сохранить учётные данные в %1. Проверьте, %2.

Ошибка: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Драйвер NUT забрал этот ИБП у UPower: сервер NUT этого устройства (%1) обслуживает его как «%2».</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Вход не выполнен: Orvik может следить за ИБП, но его сервер не будет ждать этот %1, прежде чем отключить питание.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
Сервер отклонил вход «%1» (ответ: %2): имя пользователя или пароль неверны, или пользователю не разрешено входить как монитор («upsmon» в upsd.users сервера).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Пока это не разрешено, сервер не будет ждать этот %1, прежде чем отключить питание.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Вход как «%1»: сервер относит этот %2 к тем, что питает ИБП. Может ли пользователь менять настройки или выполнять команды, станет видно при первой попытке.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>Найден %n ИБП</numerusform>
            <numerusform>Найдено %n ИБП</numerusform>
            <numerusform>Найдено %n ИБП</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Добавить все %n ИБП</numerusform>
            <numerusform>Добавить все %n ИБП</numerusform>
            <numerusform>Добавить все %n ИБП</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>Добавить %n ИБП</numerusform>
            <numerusform>Добавить %n ИБП</numerusform>
            <numerusform>Добавить %n ИБП</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 ИБП</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>, все выключены</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>Включено %1 из %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Новый ИБП на %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Новый ИБП на %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n ИБП</numerusform>
            <numerusform>%n ИБП</numerusform>
            <numerusform>%n ИБП</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Настроить NUT для этого ИБП…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>Перезапустить драйвер NUT…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Удалить эту настройку NUT…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Вернуть файлы NUT к состоянию до настройки Orvik и остановить то, что он запустил</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>Удалить настройку NUT</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>Удалить настройку NUT от Orvik с этого компьютера?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Также перестать следить за «%1» (его правила и история будут удалены)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Удалить настройку</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>Настройка NUT от Orvik удалена.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>Настройка NUT от Orvik не удалена.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>Перезапустить драйвер NUT</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT снова обслуживает %1.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>Драйвер NUT для %1 не вернулся.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Обслуживать этот ИБП через NUT на этом компьютере: его команды и настройки, другие питаемые им компьютеры; его правила и история сохраняются</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Снова передать ИБП драйверу NUT и перезапустить драйвер и upsd (помогает при устаревших данных и драйвере, который не может открыть ИБП)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>Файлы NUT вернутся к состоянию до последней настройки Orvik, а запущенные ею службы NUT будут остановлены. Будет запрошен пароль администратора.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>Серверы NUT</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Добавить сервер…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Настроить NUT для этого ИБП…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>Добавить ИБП этого компьютера…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Нет серверов</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Включить все</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Выключить все</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Начать следить за каждым ИБП %1</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Перестать следить за каждым ИБП %1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Удалить записи каждого ИБП %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Удалить все ИБП</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Удалить все ИБП %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Питает этот %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ Сервер не будет ждать этот %1, прежде чем отключить питание.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Подробности: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Перейти на сервер NUT</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Выключить мониторинг этого сервера</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Включить мониторинг этого сервера</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Изменить настройки сервера</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Удалить этот сервер</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>Управление ИБП: команды и настройки</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Добавьте сервер NUT или ИБП, подключённый к этому устройству (%1), чтобы начать мониторинг</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Записи (%1) для %2 будут удалены вместе с правилами выключения и историей. Сам сервер не изменится.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Отныне следить за этим ИБП через сервер NUT; его правила и история сохраняются</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Добавить %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 не выполнено повторно</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: выключение запланировано</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Ваш %1 выключится через %2 с. Нажмите, чтобы отменить.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: выключение отменено</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>Выключение, запланированное правилом «%1», отменено. Этот %2 остаётся включённым.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>Orvik выключает этот %1 сейчас, пока ИБП не разрядился.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Проверка выключения</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Будет проверено выключение через %1.

✅ Готово к автоматическому выключению

Выполнить настоящее выключение сейчас?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>Оно выполнилось в %1. Оно выполнится снова, когда условие пройдёт (например, вернётся питание), или через %2 мин после выполнения.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Отменить выключение</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Правила выключения</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Выключать, когда ИБП в критическом состоянии или так приказывает его сервер</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Блоки питания, которые должны оставаться в безопасности:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Автоматическое выключение</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Настроить правила выключения</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Для ИБП, питающего этот %1: работа от батареи с низким зарядом или принудительное выключение (FSD) по приказу его сервера. Выкл.: вы только получаете уведомление.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>%1 с двумя блоками питания на двух ИБП работает от любого из них: при 1 здесь об одном критическом ИБП только сообщается, а два критических выключают его. Каждый ИБП указывает в настройках своего сервера, сколько блоков питания он питает.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Настроить автоматическое выключение (%1) по уровню заряда, времени работы или состоянию ИБП</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Создавайте правила, чтобы автоматически выключать, усыплять или запускать скрипты, когда заряд батареи достигает критического уровня.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Блоки питания, которые должны оставаться в безопасности</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Выключить сейчас</translation>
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
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Активная мощность</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Полная мощность</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>ИБП</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Сведения о батарее</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлена</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Изготовлена</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Последний самотест</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Принудительное выключение</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Перегрузка</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низкий заряд</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>От сети</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Заменить батарею</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Разряжается</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Байпас</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Понижение</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Повышение</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Проверка</translation>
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
        <translation>Возраст батареи неизвестен: укажите день её установки в настройках сервера</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Батарее %1 (%2); заменить до %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Скоро заменить</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Замените батарею</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Обновлено: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Устаревшие</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>Самотест, %1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>Заряд, 24 ч</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Нагрузка, 24 ч</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>История…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>ИБП сообщает: %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>Я заменил батарею</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Управление…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Управление серверами…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Добавить сервер…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>ИБП не настроен</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Добавьте сервер NUT вашего ИБП, чтобы видеть здесь его состояние</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Нет активного мониторинга</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Ни один включённый сервер ещё не ответил</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Остановить мониторинг</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Начать мониторинг</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Этот %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>принудительное выключение</translation>
    </message>
    <message>
        <source>online</source>
        <translation>от сети</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>от батареи</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>на байпасе</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>выход выключен</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>заряжается</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>разряжается</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>низкий заряд</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>высокий заряд</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>заменить батарею</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>перегружен</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>понижает высокое входное напряжение</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>повышает низкое входное напряжение</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>калибровка</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>идёт самотест</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>тревога</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>ожидание данных</translation>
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
        <translation>Состояние: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Нагрузка: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Вход: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Выход: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Температура: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Темп. батареи: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>ИБП не настроен</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>ИБП не подключён</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Обновлено: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Серверы не настроены</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (не в сети)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (подключено)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Время работы: </translation>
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
        <translation>Производитель: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ Требуется замена батареи</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ ИБП перегружен</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Управление…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ Значок: %1</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Сделать значком: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ От сети — ИБП работает от сети</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ От батареи — ИБП работает от батареи</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Низкий заряд — заряд батареи критически низкий</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Отключено — ни один ИБП не подключён</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Значки окрашены в цвет системной панели (подстраиваются под светлую и тёмную тему)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Легенда значков: %1</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower не запущен</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower не ответил: %1</translation>
    </message>
</context>
<context>
    <name>UPowerPolicy</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down (with the switch above on) when UPower warns of a low battery while on battery. UPower&apos;s own settings (%1) could not be read; Orvik never changes them.</source>
        <translation>Для ИБП, подключённого к этому компьютеру (UPower): Orvik выключает компьютер (когда переключатель выше включён), как только UPower предупредит о низком заряде при работе от батареи. Собственные настройки UPower (%1) прочитать не удалось; Orvik никогда их не меняет.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Для ИБП, подключённого к этому компьютеру (UPower): Orvik выключает компьютер первым (когда переключатель выше включён), как только UPower предупредит о низком заряде (на %1) при работе от батареи. Собственное действие UPower, %2, наступило бы лишь на %3 (%4; Orvik никогда его не меняет).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Проверка батареи</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>Имя в NUT: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Добавить учётные данные…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>Не удалось прочитать элементы управления: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>Ещё %1 (%2) не показано: показаны только первые %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> Описания после первых %1 КБ опущены.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Выключено: для этого сервера не заданы имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>ИБП не предлагает команд.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>У ИБП нет настроек, которые можно изменить.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 из %3 (%4)</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Выполнить…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Не отправлено: %1 принимает %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Отключить питание?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>Выполнить %1 на ИБП %2 сервера %3?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Всё, что подключено к ИБП %1, потеряет питание, в том числе этот компьютер, если он среди них.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Отключить питание</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; ИБП сообщает: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Выключено: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Для команд и настроек нужны имя пользователя и пароль пользователя с правами в upsd.users; у этого сервера их нет.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>Команд: %1, настроек: %2. «OK» от сервера означает лишь, что он передал запрос; каждый результат ниже — то, что сообщил драйвер ИБП.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Выполнить %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Применить %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>команд</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>настроек</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Следит за ИБП через серверы NUT, показывает их в системном лотке и выполняет ваши правила выключения, когда пропадает питание.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Мониторинг без лотка и окон (дисплей не нужен).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Вывести диагностический отчёт (настройки, серверы, проверка подключения каждого включённого сервера; без паролей) и завершить работу.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>С --report: оставить в нём имя этого компьютера и имена пользователей серверов.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Вывести, что содержит история SERVER (имя или ID): поминутные и почасовые показания и отключения, или с --events журнал событий; затем завершить работу.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>С --history: как далеко назад, например 90m, 24h (по умолчанию), 7d или 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>С --history: CSV вместо таблицы.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>С --history: журнал событий вместо показаний.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>С --history: возраст батареи и дата замены, её последние самотесты и тенденция времени работы за последний год.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Отправить тестовое оповещение через каждый включённый канал, вывести ответ каждого сервера и завершить работу (1, если что-то не удалось).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Использование: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показывает справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показывает сведения о версии.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Неожиданный аргумент: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показывает справку, включая параметры Qt.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Или добавьте сразу несколько ИБП этого сервера:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Добавить все ИБП</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Каждый отмеченный ИБП станет записью с адресом, шифрованием и входом этого сервера (одна запись в связке ключей для всех). Этот %1 питает только ИБП, выбранный выше.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>ИБП для добавления</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Скрыть: %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Показать: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Правила выключения</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik — состояние</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik — история</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik — настройки</translation>
    </message>
</context>
</TS>
