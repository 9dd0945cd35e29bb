<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Cliente do Network UPS Tools</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Feito com</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>pelos desenvolvedores do Orvik</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>pelos criadores do</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>Acompanhe o estado do seu nobreak, configure regras de desligamento e receba notificações quando ocorrerem eventos de energia.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Compilação %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Redefinir todas as configurações</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Esquecer todos os dados do Orvik…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>Envio do registro de depuração</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>Relatório de diagnóstico</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>Omitir o nome deste computador e os nomes de usuário dos servidores</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Seu endereço de e-mail</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>Qual problema você está tendo?</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>Descreva o problema que você está enfrentando</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>Enviar registro de depuração</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Salvar relatório…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>Salvar o mesmo relatório em um arquivo, para anexar a um relato de erro</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>Coletando informações de depuração…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>Enviando ao servidor…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ Falha no envio: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ Relatório salvo em </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ Não foi possível salvar o relatório: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>Todas as configurações voltarão aos valores padrão. Seus servidores e regras não serão alterados.</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>Configurações, servidores, regras, histórico, as senhas dos servidores no chaveiro e a entrada de inicialização: tudo, antes de sair.</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>Um relatório para ajudar a encontrar um problema: a versão do Orvik, suas configurações, seus servidores e regras (sem senhas), o que cada servidor responde agora e as últimas linhas do registro.</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>Enviando o registro de depuração</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>Falta %1</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1 precisa ser um endereço http:// ou https://</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1 não pode conter nome de usuário nem senha: coloque o token no campo dele</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>O canal precisa de um nome</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>O endereço do servidor</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>O tópico precisa ter de 1 a 64 letras, dígitos, “-” ou “_”</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>O Gotify precisa do token do aplicativo</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>O endereço do webhook</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>O método precisa ser POST, PUT ou PATCH</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>O nome do cabeçalho só pode ter letras, dígitos e “-”</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>Informe o cabeçalho que leva o token (por exemplo Authorization)</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>O token precisa ser uma única linha</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>Falta o servidor SMTP</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>A porta precisa estar entre 1 e 65535</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>O remetente precisa ser um único endereço, como ups@example.org</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>Informe pelo menos um destinatário</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>“%1” não é um endereço de e-mail</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>Falta a senha de %1</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>O nome de usuário precisa ser uma única linha</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>Queda de energia</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Energia restabelecida</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>Bateria crítica</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>Bateria precisa ser trocada</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Desligamento forçado</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>Desligamento em andamento</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>Servidor desconectado</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>Servidor reconectado</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>Uma regra foi executada</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik iniciado</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik encerrado</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation>O histórico está desativado</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ As configurações não foram salvas</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>Controles do nobreak: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Sobre o Orvik</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Esquecer todos os dados do Orvik</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Esquecer tudo o que o Orvik guarda neste computador e sair?</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Pasta de dados do Orvik</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 servidor</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>Esquecer e sair</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>chaveiro: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>entrada de inicialização: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>Acompanha seu nobreak por meio de servidores NUT e desliga este computador de forma segura quando falta energia.</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>Isto será apagado e não poderá ser recuperado:
• suas configurações, servidores e regras, e o histórico dos seus nobreaks, em %1
• as senhas dos seus servidores no chaveiro (%2)
• a entrada que inicia o Orvik quando você entra na sessão, %3

O Orvik continua instalado: na próxima vez, começa do zero.</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n servidor</numerusform>
            <numerusform>%n servidores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>“%1” não é uma data</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>“%1” é um valor de preenchimento, não a data da bateria</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>“%1” está no futuro</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>a data que você informou</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>Ainda não há quedas suficientes para dizer (%1 das 3 necessárias, cada uma usando pelo menos 5 % da carga)</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>há um ano</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>na primeira dessas quedas</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>Mais ou menos a mesma autonomia de %1 com a mesma carga</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>Cerca de %1 % menos autonomia que %2 com a mesma carga</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>Cerca de %1 % mais autonomia que %2 com a mesma carga</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>Cuidados com a bateria</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>Instalada em</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source> years</source>
        <translation> anos</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>Trocar após</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>Trimestral (jan., abr., jul., out.)</translation>
    </message>
    <message>
        <source>day </source>
        <translation>dia </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>Desmarcado: a data informada pelo nobreak (battery.date, senão battery.mfr.date). “Troquei a bateria” no cartão de estado define a data de hoje.</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>Um teste rápido da bateria, quando o nobreak oferece um e o usuário pode executá-lo (instcmds em upsd.users). É pulado e tentado de novo no dia seguinte se estiver na bateria, abaixo de 90 % de carga ou a menos de uma hora de uma queda de energia. Seu tempo na bateria não dispara regras nem é anunciado.</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>Bateria instalada em</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>Trocar após (anos)</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>Autoteste da bateria</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dia do mês</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 Troque a bateria de %1</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 A bateria de %1 deve ser trocada em breve</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>A bateria foi instalada em %1 (há %2, segundo %3); troque-a até %4. Depois, escolha “Troquei a bateria” no cartão dele na janela de estado.</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 O teste da bateria falhou em %1</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1. A bateria pode não aguentar a carga durante uma queda de energia.</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>Meu celular</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>Enviar alertas por este canal</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>Certificados de CA adicionais</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>Somente para um servidor com CA própria (um arquivo PEM)</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Certificados de CA</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>Horário silencioso: nenhum outro evento das</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Enviar teste</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tópico</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>Token de acesso (opcional)</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>Token de acesso</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>token de acesso</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>Token do aplicativo</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>token do aplicativo</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Endereço do webhook</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>endereço do webhook</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>Corpo JSON</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>Marcadores: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>Cabeçalho do token</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valor do cabeçalho</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>valor do cabeçalho</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS (geralmente porta 587)</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>TLS ao conectar (geralmente porta 465)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Criptografia</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>Vazio: sem login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> (sempre enviado)</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 mínima</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 baixa</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 normal</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 alta</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 urgente</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>Um desligamento forçado, uma bateria crítica e um desligamento em andamento são sempre enviados, mesmo no horário silencioso. Um alerta que não pode ser entregue é guardado (os últimos 500) e enviado com seu horário quando o canal volta a responder.</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>. Cada um é inserido como texto JSON, então vai entre aspas; {critical} é true ou false.</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silêncio a partir de</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>Silêncio até</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Enviando um teste</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>password</source>
        <translation>senha</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 evento</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>silêncio %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ Entregue: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>Canais de alerta</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Adicionar canal</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Remover…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Enviar teste</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: canal de alerta %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ O chaveiro não aceitou o segredo do canal, então “%1” não foi salvo: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Remover canal</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>Remover o canal “%1”?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ O canal foi removido, mas seu segredo continua no chaveiro: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>Os eventos de energia também vão para estes: ntfy, Gotify, qualquer webhook (Home Assistant, Discord, Slack…) e e-mail. Tokens e senhas ficam no chaveiro.</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>Suas configurações e seu segredo no chaveiro são apagados, assim como os alertas que ele ainda não entregou.</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>Canais de alerta</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>Enviando um teste</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>carga da bateria %1 %2%</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>A carga da bateria está em %1%</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>autonomia da bateria %1 %2 minutos</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>A autonomia da bateria é de %1 minutos</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>o nobreak está na bateria</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>O nobreak está funcionando na bateria</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>o nobreak informa bateria fraca</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>A bateria do nobreak está em nível crítico</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>carga do nobreak %1 %2%</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>A carga do nobreak está em %1%</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>carga da bateria %1 %2% E autonomia %1 %3 minutos</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>Bateria em %1% com %2 minutos restantes</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>o servidor do nobreak ordena um desligamento forçado (FSD)</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>O servidor do nobreak ordenou um desligamento forçado</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>Somente notificar</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>Executar um script</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Desligar agora</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>Desligar após um atraso</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>somente notificar</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>executar o script</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>desligar este %1</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>desligar este %1 após 1 segundo</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>desligar este %1 após %2 segundos</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>suspender este %1</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>1 das fontes de alimentação deste %1 ainda está segura</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>%n das fontes de alimentação deste %1 ainda está segura</numerusform>
            <numerusform>%n das fontes de alimentação deste %1 ainda estão seguras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1 (%2 necessárias): nenhum desligamento por enquanto.</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>O desligamento automático está desligado: salve seu trabalho e desligue este %1 agora.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>Monitoramento por heartbeat</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>Ativar o monitoramento por heartbeat</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>URL do heartbeat</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>Intervalo do heartbeat (minutos)</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ Não é um endereço http ou https: nenhum heartbeat é enviado</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>Enviar requisições HTTP GET periódicas a uma URL para monitoramento (por ex., status.example.com, serviços de monitoramento de disponibilidade)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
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
        <translation>Última hora</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Um ano</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> (mín. %1, máx. %2)</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>Sem dados para este período</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>Energia restabelecida</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>Trocar bateria</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>Desligamento forçado</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexão perdida</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>Conexão restabelecida</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>Dados desatualizados</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>Dados atualizados</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>Regra disparada</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik iniciado</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik encerrado</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Teste de bateria</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>Bateria trocada</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>Leituras deste servidor…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>Eventos exibidos abaixo…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>Sombreado: laranja, na bateria durante uma queda; roxo, um autoteste da bateria.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>Eventos &amp;de:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalhe</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Todos os servidores</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>Tendência da autonomia, último ano: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> (%1 quedas e testes comparáveis)</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>Tendência da autonomia: não foi possível ler o histórico (%1)</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 leituras.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik eventos.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>Eventos de</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
</context>
<context>
    <name>LocalUpsDialog</name>
    <message>
        <source>UPS</source>
        <translation>Nobreak</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>Todos os nobreaks que o UPower lê já estão sendo acompanhados.</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>Editar o nobreak deste computador</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>Adicionar o nobreak deste computador</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>Adicionar um servidor NUT em vez disso…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>Esta compilação não consegue ler o UPower</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>Nobreak deste %1</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1, então nenhum nobreak deste computador pode ser lido. O UPower vem com a área de trabalho: assim que estiver rodando, o nobreak aparece aqui.</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>O UPower não encontra nenhum nobreak. Conecte o cabo USB do nobreak a este computador. Se um driver NUT estiver rodando aqui para ele, o driver ocupa o dispositivo e o UPower não consegue lê-lo: adicione em vez disso o servidor NUT deste computador (localhost).</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>Os nobreaks que o UPower lê nas portas (USB) deste %1. O Orvik acompanha o escolhido mesmo se for desconectado e conectado de novo.</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>Quando o UPower avisa de bateria fraca com o nobreak na bateria, o Orvik desliga este %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>número de série %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>Dispositivos nobreak</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>Adicionar servidor…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Cancelar desligamento</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>Mostrar estado…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Atualizar estado</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Gerenciar servidores…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>Gerenciar regras…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Sobre o Orvik</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Visitar o site…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>Cancelar desligamento (%1)</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 agora está funcionando na bateria (%2% restantes)</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 agora está funcionando na bateria</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ Queda de energia</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ Energia restabelecida</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 voltou à energia da rede</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>A bateria de %1 está em nível crítico: %2%</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>A bateria de %1 está em nível crítico</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> (cerca de %n minuto restante)</numerusform>
            <numerusform> (cerca de %n minutos restantes)</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 Aviso de bateria fraca</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ É preciso trocar a bateria</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 informa que a bateria precisa ser trocada</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 Sobrecarga do nobreak</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 está sobrecarregado: reduza o consumo imediatamente</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 Desligamento forçado</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 mandou todos os computadores do nobreak desligarem (FSD)</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 Servidor desconectado</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>A conexão com o servidor NUT “%1” foi perdida</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ Servidor reconectado</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>A conexão com o servidor NUT “%1” foi restabelecida</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 Nobreak desconectado</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>O nobreak “%1” deste computador foi desconectado, ou o UPower não o lê mais</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ Nobreak reconectado</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>O nobreak “%1” deste computador está conectado e é lido de novo</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>Monitoramento</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>Intervalo de atualização (segundos)</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>Intervalo de atualização:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>Com que frequência verificar o estado do nobreak (mínimo: 5 segundos)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>Notificações de mudança de estado</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>Tocar um som quando uma regra disparar</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>Ser avisado quando o estado do nobreak mudar ou regras dispararem</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>Configurar o NUT para este nobreak</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>Nobreak:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>Nome no NUT:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>Permitir que outros computadores da rede leiam este nobreak</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Permitir que o Orvik altere as configurações do nobreak e execute seus comandos</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>Ligar de novo quando a energia voltar (o nobreak desliga sua saída após um desligamento)</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ Servido pelo NUT neste computador. O Orvik acompanha %1 em localhost como o usuário orvik.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>Nobreak</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1 (NUT neste computador)</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>O NUT serve o nobreak, mas a senha dele não pôde ser guardada no chaveiro: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>O NUT vai servir este nobreak neste computador: seus comandos e configurações, os outros computadores que ele alimenta e um desligamento limpo ao fim de uma queda. Os arquivos do NUT são copiados antes e restaurados se algo falhar. A senha de um administrador será pedida uma vez.</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>Ao fim de um desligamento na bateria, o NUT manda o nobreak desligar sua saída; quando a energia volta, o nobreak a religa, e o computador liga se o “Restore on AC power loss” do firmware estiver em “Power On”.</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>Neste computador: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Cancelar desligamento</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>Este %1 desliga em %2 (regra “%3”).</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>computador</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>o chaveiro do sistema (Secret Service)</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>que um chaveiro Secret Service esteja em execução e desbloqueado</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>chaveiro</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>Mostrar na barra de tarefas</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>Script não encontrado: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>Não foi possível executar o script: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>O script falhou com o código %1</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: erro</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>Controle de energia do sistema</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>O Orvik pode desligar este computador</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>Experimente: pergunta antes que algo seja desligado.</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>Pede ao sistema para desligar ou suspender, como faz o menu da área de trabalho. Detalhes: por meio de %1.</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>Testar desligamento</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>Este nobreak alimenta este %1</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>Fontes de alimentação que ele alimenta:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>Quantas fontes de alimentação deste %1 o nobreak alimenta. Um %1 com duas fontes em dois nobreaks: 1 para cada nobreak.</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>Fontes de alimentação que este nobreak alimenta</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>fazer login como NAME</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>a senha, da primeira linha de FILE ou da entrada padrão</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>mostrar o estado de novo após cada consulta, até ser interrompido</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>fazer LOGIN no nobreak como um computador que ele alimenta; mostrar NUMLOGINS</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required, when-offered (padrão, como no Orvik) ou off</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>confiar também na autoridade certificadora de FILE (PEM)</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>confiar somente no certificado com esta impressão digital SHA-256</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>listar os comandos imediatos e as configurações alteráveis do nobreak</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>executar um comando imediato e mostrar o resultado</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>definir uma variável alterável e mostrar o resultado</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>em vez de um servidor, listar os nobreaks que o UPower vê neste computador,
ou mostrar um (pelo número de série ou caminho nativo) como estado JSON;
com --watch, de novo a cada mudança</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>mostrar esta ajuda</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostrar a versão</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Pergunta a um servidor NUT o que o Orvik veria: sem nobreak, a tabela de nobreaks; com um,
o estado do nobreak como uma linha de JSON.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>Código de saída: 0 sucesso, 1 erro ou recusa, 2 uso incorreto. Veja orvik-probe(1).</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>Notificações push</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>Ativar notificações push</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>ID do grupo ou ID do dispositivo</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>Informe um ID de grupo ou de dispositivo: a API trata os dois automaticamente</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>Campos opcionais</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>URL do ícone (opcional)</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>Tipo de grupo (opcional)</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>Notificações de eventos</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>Notificar queda de energia</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>Notificar volta da energia</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>Notificar bateria fraca</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>Notificar desconexão do servidor</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>Notificar reconexão do servidor</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>Notificar desligamento forçado</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>Enviar notificação de teste</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>Sobre o Tolvex</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>O Tolvex é um serviço simples de notificações push.</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>Baixar na App Store</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>Documentação da API</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Notificação de teste do Orvik</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ Notificação de teste enviada!</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ Falhou: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>URL do ícone: ícone próprio para as notificações
Tipo de grupo: identificador de conversa/grupo para organizar as notificações</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>Suas notificações push estão funcionando! Você receberá alertas quando o estado do seu nobreak mudar.</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>Enviando notificação de teste</translation>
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
        <translation>&lt;b&gt;⚠️ Recurso avançado: os scripts rodam com suas permissões de usuário&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configurar sudo sem senha para o desligamento de emergência:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. Abra um terminal e execute:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. Adicione esta linha no final (troque &apos;yourusername&apos;):</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. Salve e saia (Ctrl+O, Enter, Ctrl+X)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Script de exemplo para um desligamento abrupto de emergência:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>Editar regra</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>Adicionar regra</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>Escolher um script</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>Scripts (*.sh *.bash);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>Informações da regra</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>ex.: Desligamento de emergência</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Nome da regra</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>Selecionar servidor</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condição</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>Tipo de condição</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Autonomia</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>Tempo de espera</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>A condição precisa continuar verdadeira durante o tempo de espera antes de disparar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Escolha um script</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>Caminho do script</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ Isto vai desligar seu %1 quando disparar</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>Mostrar notificação</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>Deixe em branco para a mensagem padrão</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>Mensagem personalizada</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>Prévia da regra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>Para executar comandos que exigem privilégios de administrador, use sudo no seu script. Você pode configurar sudo sem senha para comandos específicos em /etc/sudoers.</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ Atenção: um desligamento abrupto pode causar perda de dados ou arquivos corrompidos. Use somente em emergências durante uma queda de energia. Teste seu script antes de confiar nele!</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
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
        <translation>Informe um nome</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>Selecione um servidor</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>Informe um número decimal finito (como 20 ou 12.5)</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>Informe um número inteiro de segundos</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>O atraso não pode ser negativo</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>Escolha um script</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>O tempo de espera não pode ser negativo</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>O nobreak não informa a carga</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>O nobreak não informa a carga da bateria</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>O nobreak não informa a autonomia da bateria</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> (a regra está desativada)</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>DISPARARIA</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>Não dispararia</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>Se %1 por %2 segundos em %3, então %4, com uma notificação</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>Se %1 por %2 segundos em %3, então %4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>Se %1 por %2 segundos, então %3, com uma notificação</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>Se %1 por %2 segundos, então %3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>há %1 s</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>há %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>há %1 d</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>Sem dados de %1: o servidor pode estar desconectado</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>Estado do nobreak: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>Carga atual: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>Nível de carga atual: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>Autonomia atual: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>carga</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>autonomia</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>O nobreak não informa: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>Carga: %1, autonomia: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regras de desligamento</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>Adicionar regra…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Nenhum servidor</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>Adicione um servidor antes de criar regras</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>Nenhuma regra</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>Adicione uma regra de desligamento para automatizar ações conforme o estado do nobreak</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>Regras não atribuídas</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>espera de %1 s</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notificar</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Última: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>Testar a regra com os dados atuais do nobreak</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>Desativar esta regra</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>Ativar esta regra</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Editar regra</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>Excluir esta regra</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>Adicionar servidor</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>Editar servidor</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>Ativar monitoramento</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Teste de conexão</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Criptografia</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>Somente CAs do sistema</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Arquivo de CA</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>Certificado de CA</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificados PEM (*.pem *.crt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Esquecer</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Confiável</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>Conectar sem criptografia</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>Confiar no novo certificado</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Confiar neste certificado</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Informações do servidor</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>ex.: Nobreak do escritório</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>Dispositivo nobreak</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>Dispositivo nobreak atual</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>O nome do nobreak é somente leitura. Clique em “Testar conexão” para alterá-lo.</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>Selecionar dispositivo nobreak</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>O nome entre [colchetes] é o identificador do dispositivo usado pelo NUT</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>Login (obrigatório)</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>Login (opcional)</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>Só é necessário se o seu servidor NUT pedir login.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: escolha um acima.</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>Erro do chaveiro</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>O Orvik faz login no nobreak para que o servidor espere por este %1 antes de cortar a energia, e o desliga quando o nobreak está em estado crítico. Para isso é preciso um usuário e uma senha do servidor.</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>Quando oferecido: TLS sempre que o servidor tiver, verificado. Obrigatório: nunca conectar sem TLS. Desligado: texto puro, como o NUT sempre falou.</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>É necessário detectar o dispositivo nobreak
Clique em “Testar conexão” acima para encontrar os dispositivos nobreak disponíveis no seu servidor</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>Você precisa testar a conexão para detectar e selecionar automaticamente seu dispositivo nobreak. A digitação manual está desativada para evitar erros.</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>Para trocar o dispositivo nobreak, clique em “Testar conexão” para encontrar os dispositivos disponíveis</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>Selecione o dispositivo nobreak a acompanhar. O nome entre [colchetes] é o identificador real do dispositivo.</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>Um nobreak que alimenta este %1 precisa de um usuário do seu servidor NUT que possa fazer login como monitor (“upsmon” no upsd.users do servidor).</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>Somente o certificado com SHA-256 %1</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>As credenciais ficam guardadas com segurança em %1</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Testando a conexão</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>Esquecer o certificado confiável</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>ex.: 192.168.1.100 ou ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>senha</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>Desligamento forçado</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Na rede</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Este %1 (UPower)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Sem criptografia</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>Criptografia disponível: edite para ativar</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Desatualizado</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Atualizado: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>1 nobreak encontrado</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>Conectado, mas nenhum dispositivo nobreak foi encontrado</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>Falha na conexão: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>Número de porta inválido</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 Criptografado: %1, certificado %2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>confiável pela impressão digital</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>verificado por uma CA</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>Sem criptografia: o servidor não oferece TLS</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>Assunto: %1
Emissor: %2
Válido: de %3 a %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>Não foi possível salvar as credenciais em %1. Verifique %2.

Erro: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>Um driver NUT tomou este nobreak do UPower: o servidor NUT deste %1 o serve como “%2”.</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
Sem login: o Orvik pode acompanhar o nobreak, mas o servidor não vai esperar por este %1 antes de cortar a energia.</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
O servidor recusou o login de “%1” (respondeu %2): o nome de usuário ou a senha está errado, ou o usuário não pode fazer login como monitor (“upsmon” no upsd.users do servidor).</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> Enquanto não puder, o servidor não vai esperar por este %1 antes de cortar a energia.</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
Login como “%1”: o servidor conta este %2 entre os que o nobreak alimenta. Se o usuário pode alterar configurações ou executar comandos aparece na primeira tentativa.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>%n nobreak encontrado</numerusform>
            <numerusform>%n nobreaks encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>Adicionar todos os %n nobreaks</numerusform>
            <numerusform>Adicionar todos os %n nobreaks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>Adicionar %n nobreak</numerusform>
            <numerusform>Adicionar %n nobreaks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 nobreak</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>, todos desativados</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>%1 de %2 ativados</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>Novo nobreak em %1: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>Novo nobreak em %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n nobreak</numerusform>
            <numerusform>%n nobreaks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Configurar o NUT para este nobreak…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>Reiniciar o driver do NUT…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>Remover esta configuração do NUT…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>Devolver os arquivos do NUT ao estado de antes da configuração do Orvik, e parar o que ela iniciou</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>Remover configuração do NUT</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>Remover deste computador a configuração do NUT feita pelo Orvik?</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>Parar também de acompanhar “%1” (suas regras e histórico serão apagados)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>Remover configuração</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>A configuração do NUT feita pelo Orvik foi removida.</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>A configuração do NUT feita pelo Orvik não foi removida.</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>Reiniciar o driver do NUT</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>O NUT voltou a servir %1.</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>O driver NUT de %1 não voltou.</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>Servir este nobreak com o NUT neste computador: seus comandos e configurações, os outros computadores que ele alimenta; suas regras e histórico continuam</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>Entregar o nobreak de novo ao driver do NUT e reiniciar o driver e o upsd (a solução para dados desatualizados e um driver que não consegue abrir o nobreak)</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>Os arquivos do NUT voltam ao estado de antes da última configuração do Orvik, e os serviços do NUT que ela iniciou são parados. A senha de um administrador será pedida.</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>Servidores NUT</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Adicionar servidor…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>Configurar o NUT para este nobreak…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>Adicionar o nobreak deste computador…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>Nenhum servidor</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Ativar todos</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Desativar todos</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>Começar a acompanhar cada nobreak de %1</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>Parar de acompanhar cada nobreak de %1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover todos</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>Apagar os registros de cada nobreak de %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>Remover todos os nobreaks</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>Remover todos os nobreaks de %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>Alimenta este %1</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ O servidor não vai esperar por este %1 antes de cortar a energia.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Detalhes: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>Mudar para o servidor NUT</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>Desativar o monitoramento deste servidor</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>Ativar o monitoramento deste servidor</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>Editar a configuração do servidor</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>Excluir este servidor</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>Controles do nobreak: comandos e configurações</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>Adicione um servidor NUT, ou o nobreak conectado a este %1, para começar a acompanhar seu nobreak</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>Os %1 registros de %2 são apagados, com suas regras de desligamento e seu histórico. O servidor em si não muda.</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>Acompanhar este nobreak pelo servidor NUT de agora em diante; suas regras e histórico continuam</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 não foi executada de novo</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: desligamento agendado</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>Seu %1 vai desligar em %2 segundos. Clique para cancelar.</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: desligamento cancelado</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>O desligamento agendado pela regra “%1” foi cancelado. Este %2 continua ligado.</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>O Orvik está desligando este %1 agora, antes que o nobreak se esgote.</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 Teste de desligamento</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>Isto vai testar o desligamento por meio de %1.

✅ Pronto para desligamentos automáticos

Deseja fazer um desligamento de verdade agora?</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>Ela foi executada às %1. Será executada de novo quando sua condição passar (por exemplo, quando a energia voltar), ou %2 minutos depois de executada.</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Cancelar desligamento</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regras de desligamento</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>Desligar quando o nobreak estiver em estado crítico ou o servidor mandar</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>Fontes de alimentação que devem continuar seguras:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>Desligamento automático</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>Configurar regras de desligamento</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>Para um nobreak que alimenta este %1: na bateria com bateria fraca, ou um desligamento forçado (FSD) ordenado pelo servidor. Desligado: você só é notificado.</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>Um %1 com duas fontes em dois nobreaks funciona com qualquer um deles: com 1 aqui, um nobreak crítico só é avisado, e dois críticos o desligam. Cada nobreak informa nas configurações do servidor quantas fontes alimenta.</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>Configurar o desligamento automático do %1 conforme o nível da bateria, a autonomia ou o estado do nobreak</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>Crie regras para desligar, suspender ou executar scripts automaticamente quando a bateria chegar a níveis críticos.</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>Fontes de alimentação que devem continuar seguras</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>Desligar agora</translation>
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
        <translation>Carga</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Autonomia</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga do nobreak</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>Potência real</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>Aparente</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>Nobreak</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>Informações da bateria</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>Fabricada</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>Último autoteste</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>Desligamento forçado</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Na rede</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>Trocar bateria</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descarregando</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Redução</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Elevação</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Calibrando</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testando</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 Criptografado (%1)</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Sem criptografia</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>Idade da bateria desconhecida: informe o dia em que ela foi instalada nas configurações do servidor</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>Bateria com %1 (%2); trocar até %3</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>Trocar em breve</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>Troque a bateria</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Atualizado: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Desatualizado</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>Autoteste, %1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>Carga, 24 h</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>Carga do nobreak, 24 h</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>O nobreak informa %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>Troquei a bateria</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Controles…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>Gerenciar servidores…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>Adicionar servidor…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>Nenhum nobreak configurado</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>Adicione o servidor NUT do seu nobreak para ver o estado dele aqui</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>Nenhum monitoramento ativo</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>Nenhum servidor ativado respondeu ainda</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Parar monitoramento</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Iniciar monitoramento</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>Este %1 (UPower)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>desligamento forçado</translation>
    </message>
    <message>
        <source>online</source>
        <translation>na rede</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>na bateria</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>em bypass</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>saída desligada</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>carregando</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>descarregando</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>bateria fraca</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>bateria alta</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>trocar bateria</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>sobrecarregado</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>reduzindo a tensão de entrada alta</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>elevando a tensão de entrada baixa</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>calibrando</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>autoteste em andamento</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarme</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>aguardando dados</translation>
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
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>Carga: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>Entrada: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>Saída: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>Temp. bateria: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>Nenhum nobreak configurado</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>Nenhum nobreak conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Atualizado: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Nenhum servidor configurado</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (offline)</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> (conectado)</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>Autonomia: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modelo: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>Fabricante: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ É preciso trocar a bateria</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ Nobreak sobrecarregado</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>Controles…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ Ícone da %1</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>Definir como ícone da %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restantes</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ Na rede - o nobreak funciona com a energia da rede</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ Na bateria - o nobreak funciona com a bateria</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ Bateria fraca - bateria em nível crítico</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>Desconectado - nenhum nobreak conectado</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>Os ícones usam a cor do painel do sistema (adaptam-se aos modos claro e escuro)</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>Legenda dos ícones da %1</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>O UPower não está em execução</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>O UPower não respondeu: %1</translation>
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
        <translation>Para o nobreak conectado a este computador (UPower): o Orvik desliga o computador (com o interruptor acima ligado) quando o UPower avisa de bateria fraca na bateria. As configurações próprias do UPower (%1) não puderam ser lidas; o Orvik nunca as altera.</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>Para o nobreak conectado a este computador (UPower): o Orvik desliga o computador primeiro (com o interruptor acima ligado), quando o UPower avisa de bateria fraca (em %1) na bateria. A ação própria do UPower, %2, só viria em %3 (%4; o Orvik nunca a altera).</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>Alarme sonoro</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Teste de bateria</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga do nobreak</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Desligamento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>Nome no NUT: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>Adicionar credenciais…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>Não foi possível ler os controles: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>Mais %1 %2 não são mostrados: apenas os primeiros %3.</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> As descrições além dos primeiros %1 KB foram omitidas.</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>Desativado: este servidor não tem nome de usuário nem senha.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>O nobreak não oferece comandos.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>O nobreak não tem configurações que possam ser alteradas.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 de %3 %4</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>Executar…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>Não enviado: %1 aceita %2</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>Cortar a energia?</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>Executar %1 no nobreak %2 de %3?</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>Tudo o que está ligado ao nobreak %1 perde a energia, inclusive este computador se for um deles.</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>Cortar a energia</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Falhou: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>; o nobreak informa: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>Desativado: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>Comandos e configurações precisam do nome de usuário e da senha de um usuário com os direitos em upsd.users; este servidor não tem nenhum.</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>%1 comandos e %2 configurações. Um “OK” do servidor só significa que ele repassou o pedido; cada resultado abaixo é o que o driver do nobreak informou.</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Executar %1</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Aplicar %1</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>comandos</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>configurações</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>Acompanha nobreaks por meio de servidores NUT, mostra-os na bandeja do sistema e executa suas regras de desligamento quando falta energia.</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>Acompanhar sem bandeja nem janelas (não precisa de tela).</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>Mostrar o relatório de diagnóstico (configurações, servidores, um teste de conexão de cada servidor ativado; sem senhas) e sair.</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>Com --report: manter nele o nome deste computador e os nomes de usuário dos servidores.</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>Mostrar o que o histórico de SERVER (nome ou ID) guarda: leituras por minuto e por hora e suas quedas, ou com --events seu registro de eventos; depois sair.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>Com --history: quanto tempo para trás, como 90m, 24h (padrão), 7d ou 1y.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>Com --history: CSV em vez de tabela.</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>Com --history: o registro de eventos em vez das leituras.</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>Com --history: a idade da bateria e a data de troca, seus últimos autotestes e a tendência da autonomia no último ano.</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>Enviar um alerta de teste por cada canal de alerta ativado, mostrar o que cada servidor respondeu e sair (1 se algum falhou).</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Uso: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda das opções de linha de comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações da versão.</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>Argumento inesperado: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções específicas do Qt.</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>Ou adicione vários nobreaks deste servidor de uma vez:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>Adicionar todos os nobreaks</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>Cada nobreak marcado vira um registro com o endereço, a criptografia e o login deste servidor (um só item no chaveiro para todos). Somente o nobreak escolhido acima alimenta este %1.</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>Nobreaks a adicionar</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>Regras de desligamento</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik – Estado</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik – Histórico</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik – Configurações</translation>
    </message>
</context>
</TS>
