<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Network UPS Tools Client</source>
        <translation>Network UPS Tools クライアント</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Made with</translation>
    </message>
    <message>
        <source>by the Orvik developers</source>
        <translation>Orvik 開発者より</translation>
    </message>
    <message>
        <source>by the creators of</source>
        <translation>制作:</translation>
    </message>
    <message>
        <source>Monitor your UPS status, configure shutdown rules, and receive notifications when power events occur.</source>
        <translation>UPS の状態を監視し、シャットダウンのルールを設定し、電源イベントが起きたときに通知を受け取ります。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>ビルド %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>レポートを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>すべての設定をリセット</translation>
    </message>
    <message>
        <source>Forget All Orvik Data...</source>
        <translation>Orvik のデータをすべて消去…</translation>
    </message>
    <message>
        <source>Debug Log Submission</source>
        <translation>デバッグログの送信</translation>
    </message>
    <message>
        <source>Diagnostic Report</source>
        <translation>診断レポート</translation>
    </message>
    <message>
        <source>Leave out this computer&apos;s name and the servers&apos; user names</source>
        <translation>このコンピューターの名前とサーバーのユーザー名を含めない</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>What issue are you experiencing?</source>
        <translation>どのような問題が起きていますか？</translation>
    </message>
    <message>
        <source>Please describe the problem you&apos;re facing</source>
        <translation>問題の内容を説明してください</translation>
    </message>
    <message>
        <source>Submit Debug Log</source>
        <translation>デバッグログを送信</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>レポートを保存…</translation>
    </message>
    <message>
        <source>Save the same report to a file, to attach to a bug report</source>
        <translation>同じレポートをファイルに保存し、バグ報告に添付する</translation>
    </message>
    <message>
        <source>Capturing debug information...</source>
        <translation>デバッグ情報を収集しています…</translation>
    </message>
    <message>
        <source>Submitting to server...</source>
        <translation>サーバーに送信しています…</translation>
    </message>
    <message>
        <source>✗ Submission failed: </source>
        <translation>✗ 送信に失敗しました: </translation>
    </message>
    <message>
        <source>✓ Report saved to </source>
        <translation>✓ レポートの保存先: </translation>
    </message>
    <message>
        <source>✗ Could not save the report: </source>
        <translation>✗ レポートを保存できませんでした: </translation>
    </message>
    <message>
        <source>This will reset all settings to their default values. Your servers and rules will not be affected.</source>
        <translation>すべての設定を既定値に戻します。サーバーとルールは変更されません。</translation>
    </message>
    <message>
        <source>Settings, servers, rules, history, the servers&apos; passwords in the keyring and the login entry: all of it, before you quit.</source>
        <translation>設定、サーバー、ルール、履歴、キーリング内のサーバーのパスワード、自動起動の項目: 終了する前にそのすべてを消去します。</translation>
    </message>
    <message>
        <source>A report to help find a problem: Orvik&apos;s version, its settings, your servers and rules (passwords left out), what each server answers now, and the last log lines.</source>
        <translation>問題の調査に役立つレポート: Orvik のバージョン、設定、サーバーとルール（パスワードは除く）、各サーバーの現在の応答、最新のログ行。</translation>
    </message>
    <message>
        <source>Submitting debug log</source>
        <translation>デバッグログを送信しています</translation>
    </message>
</context>
<context>
    <name>AlertChannel</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1がありません</translation>
    </message>
    <message>
        <source>%1 must be an http:// or https:// address</source>
        <translation>%1は http:// または https:// のアドレスである必要があります</translation>
    </message>
    <message>
        <source>%1 must not hold a user name or password: put the token in its field</source>
        <translation>%1にユーザー名やパスワードを含めないでください: トークンはその欄に入力してください</translation>
    </message>
    <message>
        <source>The channel needs a name</source>
        <translation>チャンネルには名前が必要です</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>サーバーのアドレス</translation>
    </message>
    <message>
        <source>The topic must be 1 to 64 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>トピックは 1～64 文字の英字、数字、「-」、「_」にしてください</translation>
    </message>
    <message>
        <source>Gotify needs the application&apos;s token</source>
        <translation>Gotify にはアプリケーションのトークンが必要です</translation>
    </message>
    <message>
        <source>The webhook&apos;s address</source>
        <translation>Webhook のアドレス</translation>
    </message>
    <message>
        <source>The method must be POST, PUT or PATCH</source>
        <translation>メソッドは POST、PUT、PATCH のいずれかにしてください</translation>
    </message>
    <message>
        <source>The header&apos;s name may hold letters, digits and &quot;-&quot; only</source>
        <translation>ヘッダー名に使えるのは英字、数字、「-」だけです</translation>
    </message>
    <message>
        <source>Name the header that carries the token (for example Authorization)</source>
        <translation>トークンを運ぶヘッダーの名前を指定してください（例: Authorization）</translation>
    </message>
    <message>
        <source>The token must be one line</source>
        <translation>トークンは 1 行にしてください</translation>
    </message>
    <message>
        <source>The SMTP server is missing</source>
        <translation>SMTP サーバーがありません</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535</source>
        <translation>ポートは 1～65535 にしてください</translation>
    </message>
    <message>
        <source>The sender must be one address, such as ups@example.org</source>
        <translation>差出人は ups@example.org のような 1 つのアドレスにしてください</translation>
    </message>
    <message>
        <source>Give at least one recipient</source>
        <translation>宛先を 1 つ以上指定してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address</source>
        <translation>「%1」はメールアドレスではありません</translation>
    </message>
    <message>
        <source>The password for %1 is missing</source>
        <translation>%1 のパスワードがありません</translation>
    </message>
    <message>
        <source>The user name must be one line</source>
        <translation>ユーザー名は 1 行にしてください</translation>
    </message>
</context>
<context>
    <name>AlertEvents</name>
    <message>
        <source>Power failure</source>
        <translation>停電</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>電源復旧</translation>
    </message>
    <message>
        <source>Critical battery</source>
        <translation>バッテリー残量の危険</translation>
    </message>
    <message>
        <source>Battery needs replacing</source>
        <translation>バッテリーの交換が必要</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>過負荷</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>強制シャットダウン</translation>
    </message>
    <message>
        <source>Shutdown in progress</source>
        <translation>シャットダウン中</translation>
    </message>
    <message>
        <source>Server disconnected</source>
        <translation>サーバー切断</translation>
    </message>
    <message>
        <source>Server reconnected</source>
        <translation>サーバー再接続</translation>
    </message>
    <message>
        <source>A rule ran</source>
        <translation>ルールが実行された</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik の起動</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik の停止</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>History Is Off</source>
        <translation>履歴はオフです</translation>
    </message>
    <message>
        <source>⚠️ Settings Are Not Saved</source>
        <translation>⚠️ 設定は保存されていません</translation>
    </message>
    <message>
        <source>UPS Controls: </source>
        <translation>UPS の操作: </translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Orvik について</translation>
    </message>
    <message>
        <source>Forget All Orvik Data</source>
        <translation>Orvik のデータをすべて消去</translation>
    </message>
    <message>
        <source>Forget everything Orvik keeps on this computer, and quit?</source>
        <translation>Orvik がこのコンピューターに保存しているものをすべて消去して終了しますか？</translation>
    </message>
    <message>
        <source>Orvik&apos;s data folder</source>
        <translation>Orvik のデータフォルダー</translation>
    </message>
    <message>
        <source>1 server</source>
        <translation>1 台のサーバー</translation>
    </message>
    <message>
        <source>Forget and Quit</source>
        <translation>消去して終了</translation>
    </message>
    <message>
        <source>keyring: </source>
        <translation>キーリング: </translation>
    </message>
    <message>
        <source>autostart entry: </source>
        <translation>自動起動の項目: </translation>
    </message>
    <message>
        <source>Watches your UPS through NUT servers and shuts this computer down cleanly when the power fails.</source>
        <translation>NUT サーバーを通じて UPS を監視し、停電時にこのコンピューターを安全にシャットダウンします。</translation>
    </message>
    <message>
        <source>These go, and cannot be brought back:
• your settings, servers and rules, and the history of your UPSes, in %1
• the passwords of your servers in the keyring (%2)
• the entry that starts Orvik when you log in, %3

Orvik itself stays installed: it starts afresh next time.</source>
        <translation>次のものが消去され、元に戻せません:
• 設定、サーバー、ルール、および UPS の履歴（%1）
• キーリング内のサーバーのパスワード（%2）
• ログイン時に Orvik を起動する項目（%3）

Orvik 自体はインストールされたままで、次回は初期状態から始まります。</translation>
    </message>
    <message numerus="yes">
        <source>%n servers</source>
        <translation>
            <numerusform>%n 台のサーバー</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryCare</name>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>「%1」は日付ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a placeholder, not the battery&apos;s date</source>
        <translation>「%1」はプレースホルダーで、バッテリーの日付ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the future</source>
        <translation>「%1」は未来の日付です</translation>
    </message>
    <message>
        <source>the date you entered</source>
        <translation>入力した日付</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n 年</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 か月</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n か月</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the charge or more)</source>
        <translation>判断するには停電がまだ足りません（必要な 3 件のうち %1 件。各件で充電量の 5 % 以上を使ったもの）</translation>
    </message>
    <message>
        <source>a year ago</source>
        <translation>1 年前</translation>
    </message>
    <message>
        <source>at the first of these outages</source>
        <translation>これらの停電の最初のとき</translation>
    </message>
    <message>
        <source>About the same runtime as %1 at the same load</source>
        <translation>同じ負荷で %1 とほぼ同じ残り時間</translation>
    </message>
    <message>
        <source>About %1 % less runtime than %2 at the same load</source>
        <translation>同じ負荷で %2 より残り時間が約 %1 % 短い</translation>
    </message>
    <message>
        <source>About %1 % more runtime than %2 at the same load</source>
        <translation>同じ負荷で %2 より残り時間が約 %1 % 長い</translation>
    </message>
</context>
<context>
    <name>BatteryCareFields</name>
    <message>
        <source>Battery Care</source>
        <translation>バッテリーの管理</translation>
    </message>
    <message>
        <source>Put in on</source>
        <translation>取り付け日</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source> years</source>
        <translation> 年</translation>
    </message>
    <message>
        <source>Replace after</source>
        <translation>交換の目安</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Quarterly (Jan, Apr, Jul, Oct)</source>
        <translation>四半期ごと（1月、4月、7月、10月）</translation>
    </message>
    <message>
        <source>day </source>
        <translation>日付 </translation>
    </message>
    <message>
        <source>Self-test</source>
        <translation>セルフテスト</translation>
    </message>
    <message>
        <source>Unchecked: the date the UPS reports (battery.date, else battery.mfr.date). &quot;I Replaced the Battery&quot; on the status card sets today.</source>
        <translation>チェックなし: UPS が報告する日付（battery.date、なければ battery.mfr.date）。状態カードの「バッテリーを交換しました」で今日の日付になります。</translation>
    </message>
    <message>
        <source>A quick battery test, when the UPS offers one and the user may run it (instcmds in upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within an hour of an outage. Its time on battery starts no rule and is not announced.</source>
        <translation>UPS が提供し、ユーザーに実行権限がある場合の短いバッテリーテスト（upsd.users の instcmds）。バッテリー駆動中、充電量 90 % 未満、停電から 1 時間以内の場合は行わず、翌日にもう一度試みます。テスト中のバッテリー駆動ではルールは動かず、通知もされません。</translation>
    </message>
    <message>
        <source>Battery put in on</source>
        <translation>バッテリーの取り付け日</translation>
    </message>
    <message>
        <source>Replace after (years)</source>
        <translation>交換の目安（年）</translation>
    </message>
    <message>
        <source>Battery self-test</source>
        <translation>バッテリーのセルフテスト</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>月の日付</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
</context>
<context>
    <name>BatteryWatch</name>
    <message>
        <source>🔋 Replace the Battery of %1</source>
        <translation>🔋 %1 のバッテリーを交換してください</translation>
    </message>
    <message>
        <source>🔋 Battery of %1 Due for Replacement</source>
        <translation>🔋 %1 のバッテリーの交換時期が近づいています</translation>
    </message>
    <message>
        <source>Its battery was put in on %1 (%2 ago, from %3); replace it by %4. Once done, choose &quot;I Replaced the Battery&quot; on its card in the status window.</source>
        <translation>バッテリーは %1 に取り付けられました（%2 前、情報元: %3）。%4 までに交換してください。交換したら、状態ウィンドウのカードで「バッテリーを交換しました」を選んでください。</translation>
    </message>
    <message>
        <source>🔴 Battery Test Failed on %1</source>
        <translation>🔴 %1 のバッテリーテストに失敗しました</translation>
    </message>
    <message>
        <source>%1. The battery may not carry the load through an outage.</source>
        <translation>%1。停電時にバッテリーが負荷を支えきれない可能性があります。</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>%1 Channel</source>
        <translation>%1 チャンネル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>My phone</source>
        <translation>私の電話</translation>
    </message>
    <message>
        <source>Send alerts through this channel</source>
        <translation>このチャンネルで通知を送る</translation>
    </message>
    <message>
        <source>Extra CA certificates</source>
        <translation>追加の CA 証明書</translation>
    </message>
    <message>
        <source>Only for a server with its own CA (a PEM file)</source>
        <translation>独自の CA を持つサーバーのみ（PEM ファイル）</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>CA 証明書</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Quiet hours: no other event from</source>
        <translation>通知しない時間帯: 次の時刻から他のイベントを送らない</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>テスト送信</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>トピック</translation>
    </message>
    <message>
        <source>Access token (optional)</source>
        <translation>アクセストークン（任意）</translation>
    </message>
    <message>
        <source>Access token</source>
        <translation>アクセストークン</translation>
    </message>
    <message>
        <source>access token</source>
        <translation>アクセストークン</translation>
    </message>
    <message>
        <source>Application token</source>
        <translation>アプリケーショントークン</translation>
    </message>
    <message>
        <source>application token</source>
        <translation>アプリケーショントークン</translation>
    </message>
    <message>
        <source>Webhook address</source>
        <translation>Webhook のアドレス</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>webhook address</source>
        <translation>Webhook のアドレス</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>JSON body</source>
        <translation>JSON 本文</translation>
    </message>
    <message>
        <source>Placeholders: </source>
        <translation>プレースホルダー: </translation>
    </message>
    <message>
        <source>Token header</source>
        <translation>トークンのヘッダー</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>ヘッダーの値</translation>
    </message>
    <message>
        <source>Bearer ...</source>
        <translation>Bearer …</translation>
    </message>
    <message>
        <source>header value</source>
        <translation>ヘッダーの値</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP サーバー</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>STARTTLS (usually port 587)</source>
        <translation>STARTTLS（通常はポート 587）</translation>
    </message>
    <message>
        <source>TLS on connecting (usually port 465)</source>
        <translation>接続時に TLS（通常はポート 465）</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Empty: no login</source>
        <translation>空欄: ログインしない</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>From</source>
        <translation>差出人</translation>
    </message>
    <message>
        <source>To</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source> (always sent)</source>
        <translation> （常に送信）</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 最小</translation>
    </message>
    <message>
        <source>2 low</source>
        <translation>2 低</translation>
    </message>
    <message>
        <source>3 default</source>
        <translation>3 標準</translation>
    </message>
    <message>
        <source>4 high</source>
        <translation>4 高</translation>
    </message>
    <message>
        <source>5 urgent</source>
        <translation>5 緊急</translation>
    </message>
    <message>
        <source>A forced shutdown, a critical battery and a shutdown in progress always go, quiet hours or not. An alert that cannot be delivered is kept (the last 500) and sent when the channel answers again, with its time.</source>
        <translation>強制シャットダウン、バッテリー残量の危険、進行中のシャットダウンは、通知しない時間帯でも常に送信されます。届けられなかった通知は保持され（最新 500 件）、チャンネルが再び応答したときに時刻付きで送信されます。</translation>
    </message>
    <message>
        <source>. Each is filled in as JSON text, so it goes inside quotes; {critical} is true or false.</source>
        <translation>。それぞれ JSON の文字列として埋め込まれるため、引用符の中に置きます。{critical} は true または false です。</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>静音の開始</translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation>静音の終了</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>テストを送信しています</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>ChannelForms</name>
    <message>
        <source>1 event</source>
        <translation>1 件のイベント</translation>
    </message>
    <message>
        <source>quiet %1–%2</source>
        <translation>静音 %1–%2</translation>
    </message>
    <message>
        <source>✓ Delivered: </source>
        <translation>✓ 配信しました: </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 件のイベント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelsSection</name>
    <message>
        <source>Alert Channels</source>
        <translation>通知チャンネル</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>チャンネルを追加</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>テスト送信</translation>
    </message>
    <message>
        <source>Orvik: alert channel %1</source>
        <translation>Orvik: 通知チャンネル %1</translation>
    </message>
    <message>
        <source>✗ The keyring did not take the channel&apos;s secret, so &quot;%1&quot; was not saved: %2</source>
        <translation>✗ キーリングがチャンネルのシークレットを受け付けなかったため、「%1」は保存されませんでした: %2</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>チャンネルを削除</translation>
    </message>
    <message>
        <source>Remove the channel &quot;%1&quot;?</source>
        <translation>チャンネル「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>✗ The channel was removed, but its secret stays in the keyring: </source>
        <translation>✗ チャンネルは削除されましたが、そのシークレットはキーリングに残っています: </translation>
    </message>
    <message>
        <source>Power events also go to these: ntfy, Gotify, any webhook (Home Assistant, Discord, Slack...) and e-mail. Tokens and passwords are kept in the keyring.</source>
        <translation>電源イベントはこちらにも送られます: ntfy、Gotify、任意の Webhook（Home Assistant、Discord、Slack など）、メール。トークンとパスワードはキーリングに保存されます。</translation>
    </message>
    <message>
        <source>Its settings and its secret in the keyring are deleted, and so are the alerts it has not delivered yet.</source>
        <translation>その設定とキーリング内のシークレットが削除され、まだ配信されていない通知も削除されます。</translation>
    </message>
    <message>
        <source>Alert channels</source>
        <translation>通知チャンネル</translation>
    </message>
    <message>
        <source>Sending a test</source>
        <translation>テストを送信しています</translation>
    </message>
</context>
<context>
    <name>ConditionTypes</name>
    <message>
        <source>battery charge %1 %2%</source>
        <translation>バッテリー充電量 %1 %2%</translation>
    </message>
    <message>
        <source>Battery charge is %1%</source>
        <translation>バッテリー充電量は %1% です</translation>
    </message>
    <message>
        <source>battery runtime %1 %2 minutes</source>
        <translation>バッテリー残り時間 %1 %2 分</translation>
    </message>
    <message>
        <source>Battery runtime is %1 minutes</source>
        <translation>バッテリー残り時間は %1 分です</translation>
    </message>
    <message>
        <source>UPS is on battery power</source>
        <translation>UPS がバッテリー駆動中</translation>
    </message>
    <message>
        <source>UPS is running on battery power</source>
        <translation>UPS はバッテリーで動作しています</translation>
    </message>
    <message>
        <source>UPS reports low battery</source>
        <translation>UPS がバッテリー低下を報告</translation>
    </message>
    <message>
        <source>UPS battery is critically low</source>
        <translation>UPS のバッテリー残量が危険な水準です</translation>
    </message>
    <message>
        <source>UPS load %1 %2%</source>
        <translation>UPS 負荷 %1 %2%</translation>
    </message>
    <message>
        <source>UPS load is %1%</source>
        <translation>UPS 負荷は %1% です</translation>
    </message>
    <message>
        <source>battery charge %1 %2% AND runtime %1 %3 minutes</source>
        <translation>バッテリー充電量 %1 %2% かつ残り時間 %1 %3 分</translation>
    </message>
    <message>
        <source>Battery at %1% with %2 minutes remaining</source>
        <translation>バッテリー %1%、残り %2 分</translation>
    </message>
    <message>
        <source>UPS server orders a forced shutdown (FSD)</source>
        <translation>UPS サーバーが強制シャットダウン（FSD）を指示</translation>
    </message>
    <message>
        <source>The UPS server ordered a forced shutdown</source>
        <translation>UPS サーバーが強制シャットダウンを指示しました</translation>
    </message>
    <message>
        <source>Notify Only</source>
        <translation>通知のみ</translation>
    </message>
    <message>
        <source>Run a Script</source>
        <translation>スクリプトを実行</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>今すぐシャットダウン</translation>
    </message>
    <message>
        <source>Shut Down After Delay</source>
        <translation>遅延後にシャットダウン</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>only notify</source>
        <translation>通知のみ行う</translation>
    </message>
    <message>
        <source>run the script</source>
        <translation>スクリプトを実行する</translation>
    </message>
    <message>
        <source>shut down this %1</source>
        <translation>この%1をシャットダウンする</translation>
    </message>
    <message>
        <source>shut down this %1 after 1 second</source>
        <translation>1 秒後にこの%1をシャットダウンする</translation>
    </message>
    <message>
        <source>shut down this %1 after %2 seconds</source>
        <translation>%2 秒後にこの%1をシャットダウンする</translation>
    </message>
    <message>
        <source>put this %1 to sleep</source>
        <translation>この%1をスリープさせる</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>CriticalPower</name>
    <message>
        <source>1 of this %1&apos;s power supplies is still safe</source>
        <translation>この%1の電源ユニットのうち 1 つはまだ安全です</translation>
    </message>
    <message numerus="yes">
        <source>%n of this %1&apos;s power supplies are still safe</source>
        <translation>
            <numerusform>この%1の電源ユニットのうち %n つはまだ安全です</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 needed): no shutdown for now.</source>
        <translation>%1（必要数 %2）: 今のところシャットダウンしません。</translation>
    </message>
    <message>
        <source>Automatic shutdown is off: save your work and shut this %1 down now.</source>
        <translation>自動シャットダウンはオフです: 作業を保存して、今すぐこの%1をシャットダウンしてください。</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
</context>
<context>
    <name>HeartbeatSection</name>
    <message>
        <source>Heartbeat Monitoring</source>
        <translation>ハートビート監視</translation>
    </message>
    <message>
        <source>Enable Heartbeat Monitoring</source>
        <translation>ハートビート監視を有効にする</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Heartbeat URL</source>
        <translation>ハートビート URL</translation>
    </message>
    <message>
        <source>Heartbeat Interval (minutes)</source>
        <translation>ハートビートの間隔（分）</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>✗ Not an http or https address: no heartbeat is sent</source>
        <translation>✗ http または https のアドレスではありません: ハートビートは送信されません</translation>
    </message>
    <message>
        <source>Send periodic HTTP GET requests to a URL for health monitoring (e.g., status.example.com, uptime monitoring services)</source>
        <translation>正常性の監視のため、URL に定期的に HTTP GET リクエストを送信します（例: status.example.com、稼働監視サービス）</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>直近 1 時間</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 時間</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 日間</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 日間</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>1 年間</translation>
    </message>
    <message>
        <source> (min %1, max %2)</source>
        <translation> （最小 %1、最大 %2）</translation>
    </message>
    <message>
        <source>No data for this period</source>
        <translation>この期間のデータはありません</translation>
    </message>
</context>
<context>
    <name>HistoryEvents</name>
    <message>
        <source>On battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Power restored</source>
        <translation>電源復旧</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>Replace battery</source>
        <translation>バッテリー交換</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>過負荷</translation>
    </message>
    <message>
        <source>Forced shutdown</source>
        <translation>強制シャットダウン</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>接続の切断</translation>
    </message>
    <message>
        <source>Connection restored</source>
        <translation>接続の回復</translation>
    </message>
    <message>
        <source>Data stale</source>
        <translation>データが古い</translation>
    </message>
    <message>
        <source>Data fresh</source>
        <translation>データが最新</translation>
    </message>
    <message>
        <source>Rule triggered</source>
        <translation>ルールの実行</translation>
    </message>
    <message>
        <source>Orvik started</source>
        <translation>Orvik の起動</translation>
    </message>
    <message>
        <source>Orvik stopped</source>
        <translation>Orvik の停止</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>バッテリーテスト</translation>
    </message>
    <message>
        <source>Battery replaced</source>
        <translation>バッテリーを交換済み</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Export CSV...</source>
        <translation>CSV を書き出す…</translation>
    </message>
    <message>
        <source>Readings of This Server...</source>
        <translation>このサーバーの測定値…</translation>
    </message>
    <message>
        <source>Events Shown Below...</source>
        <translation>下に表示中のイベント…</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>サーバー(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>期間(&amp;P):</translation>
    </message>
    <message>
        <source>Shaded: orange, on battery in an outage; purple, a battery self-test.</source>
        <translation>網掛け: オレンジは停電中のバッテリー駆動、紫はバッテリーのセルフテスト。</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>すべての種類</translation>
    </message>
    <message>
        <source>Events &amp;of:</source>
        <translation>対象(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>種類(&amp;K):</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>すべてのサーバー</translation>
    </message>
    <message>
        <source>Runtime trend, last year: </source>
        <translation>残り時間の傾向（過去 1 年）: </translation>
    </message>
    <message>
        <source> (%1 comparable outages and tests)</source>
        <translation> （比較できる停電とテスト %1 件）</translation>
    </message>
    <message>
        <source>Runtime trend: the history cannot be read (%1)</source>
        <translation>残り時間の傾向: 履歴を読み取れません（%1）</translation>
    </message>
    <message>
        <source>%1 readings.csv</source>
        <translation>%1 測定値.csv</translation>
    </message>
    <message>
        <source>Orvik events.csv</source>
        <translation>Orvik イベント.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV を書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Events of</source>
        <translation>対象のイベント</translation>
    </message>
    <message>
        <source>Kind of event</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>イベントログ</translation>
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
        <translation>接続されていません</translation>
    </message>
    <message>
        <source>Every UPS UPower reads is already watched.</source>
        <translation>UPower が読み取るすべての UPS はすでに監視されています。</translation>
    </message>
    <message>
        <source>Edit This Computer&apos;s UPS</source>
        <translation>このコンピューターの UPS を編集</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS</source>
        <translation>このコンピューターの UPS を追加</translation>
    </message>
    <message>
        <source>Add a NUT Server Instead...</source>
        <translation>代わりに NUT サーバーを追加…</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>UPower cannot be read by this build</source>
        <translation>このビルドでは UPower を読み取れません</translation>
    </message>
    <message>
        <source>This %1&apos;s UPS</source>
        <translation>この%1の UPS</translation>
    </message>
    <message>
        <source>%1, so no UPS of this computer can be read. UPower comes with the desktop: once it runs, the UPS shows here.</source>
        <translation>%1 のため、このコンピューターの UPS を読み取れません。UPower はデスクトップに含まれています。動作し始めると、ここに UPS が表示されます。</translation>
    </message>
    <message>
        <source>UPower lists no UPS. Plug the UPS&apos;s USB cable into this computer. If a NUT driver runs for it here, the driver holds the device and UPower cannot read it: add the NUT server of this computer (localhost) instead.</source>
        <translation>UPower に UPS が見つかりません。UPS の USB ケーブルをこのコンピューターに接続してください。ここで NUT ドライバーが動作していると、ドライバーがデバイスを占有するため UPower は読み取れません。その場合は代わりにこのコンピューターの NUT サーバー（localhost）を追加してください。</translation>
    </message>
    <message>
        <source>The UPS devices UPower reads on this %1&apos;s own ports (USB). Orvik follows the one you choose through unplugging and plugging in again.</source>
        <translation>この%1自身のポート（USB）で UPower が読み取る UPS デバイスです。選んだ UPS は、抜き差ししても Orvik が追跡します。</translation>
    </message>
    <message>
        <source>When UPower warns of a low battery while the UPS is on battery, Orvik shuts this %1 down</source>
        <translation>バッテリー駆動中に UPower がバッテリー低下を警告すると、Orvik はこの%1をシャットダウンします</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>シリアル %1</translation>
    </message>
    <message>
        <source>UPS devices</source>
        <translation>UPS デバイス</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Add Server...</source>
        <translation>サーバーを追加…</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>シャットダウンをキャンセル</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Show Status...</source>
        <translation>状態を表示…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>履歴…</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>状態を更新</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>サーバーを管理…</translation>
    </message>
    <message>
        <source>Manage Rules...</source>
        <translation>ルールを管理…</translation>
    </message>
    <message>
        <source>About Orvik</source>
        <translation>Orvik について</translation>
    </message>
    <message>
        <source>Visit Website...</source>
        <translation>Web サイトを開く…</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Cancel Shutdown (%1)</source>
        <translation>シャットダウンをキャンセル（%1）</translation>
    </message>
</context>
<context>
    <name>MonitorEvents</name>
    <message>
        <source>%1 is now running on battery power (%2% remaining)</source>
        <translation>%1 はバッテリーで動作しています（残り %2%）</translation>
    </message>
    <message>
        <source>%1 is now running on battery power</source>
        <translation>%1 はバッテリーで動作しています</translation>
    </message>
    <message>
        <source>⚠️ Power Failure</source>
        <translation>⚠️ 停電</translation>
    </message>
    <message>
        <source>✓ Power Restored</source>
        <translation>✓ 電源が復旧しました</translation>
    </message>
    <message>
        <source>%1 is back on utility power</source>
        <translation>%1 は商用電源に戻りました</translation>
    </message>
    <message>
        <source>%1 battery is critically low at %2%</source>
        <translation>%1 のバッテリー残量が危険な水準です（%2%）</translation>
    </message>
    <message>
        <source>%1 battery is critically low</source>
        <translation>%1 のバッテリー残量が危険な水準です</translation>
    </message>
    <message numerus="yes">
        <source> (approximately %n minutes remaining)</source>
        <translation>
            <numerusform> （残り約 %n 分）</numerusform>
        </translation>
    </message>
    <message>
        <source>🔴 Low Battery Warning</source>
        <translation>🔴 バッテリー低下の警告</translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ バッテリーの交換が必要です</translation>
    </message>
    <message>
        <source>%1 reports that the battery needs replacement</source>
        <translation>%1 がバッテリーの交換が必要だと報告しています</translation>
    </message>
    <message>
        <source>🔴 UPS Overload</source>
        <translation>🔴 UPS の過負荷</translation>
    </message>
    <message>
        <source>%1 is overloaded - reduce power consumption immediately</source>
        <translation>%1 が過負荷です。すぐに消費電力を減らしてください</translation>
    </message>
    <message>
        <source>🛑 Forced Shutdown</source>
        <translation>🛑 強制シャットダウン</translation>
    </message>
    <message>
        <source>%1 ordered every computer on the UPS to shut down (FSD)</source>
        <translation>%1 が UPS につながるすべてのコンピューターにシャットダウンを指示しました（FSD）</translation>
    </message>
    <message>
        <source>🔌 Server Disconnected</source>
        <translation>🔌 サーバーから切断されました</translation>
    </message>
    <message>
        <source>Lost connection to NUT server &apos;%1&apos;</source>
        <translation>NUT サーバー「%1」との接続が切れました</translation>
    </message>
    <message>
        <source>✅ Server Reconnected</source>
        <translation>✅ サーバーに再接続しました</translation>
    </message>
    <message>
        <source>Connection restored to NUT server &apos;%1&apos;</source>
        <translation>NUT サーバー「%1」との接続が回復しました</translation>
    </message>
    <message>
        <source>🔌 UPS Disconnected</source>
        <translation>🔌 UPS が切断されました</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is unplugged, or UPower no longer reads it</source>
        <translation>このコンピューターの UPS「%1」が取り外されたか、UPower が読み取れなくなりました</translation>
    </message>
    <message>
        <source>✅ UPS Reconnected</source>
        <translation>✅ UPS が再接続されました</translation>
    </message>
    <message>
        <source>The UPS &apos;%1&apos; of this computer is plugged in and read again</source>
        <translation>このコンピューターの UPS「%1」が接続され、再び読み取れるようになりました</translation>
    </message>
</context>
<context>
    <name>MonitoringSection</name>
    <message>
        <source>Monitoring</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>Refresh Interval (seconds)</source>
        <translation>更新間隔（秒）</translation>
    </message>
    <message>
        <source>Refresh Interval:</source>
        <translation>更新間隔:</translation>
    </message>
    <message>
        <source>How often to check UPS status (minimum: 5 seconds)</source>
        <translation>UPS の状態を確認する頻度（最短 5 秒）</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Status Change Notifications</source>
        <translation>状態変化の通知</translation>
    </message>
    <message>
        <source>Play Sound on Rule Trigger</source>
        <translation>ルールの実行時に音を鳴らす</translation>
    </message>
    <message>
        <source>Get notified when UPS status changes or rules are triggered</source>
        <translation>UPS の状態が変わったときやルールが実行されたときに通知します</translation>
    </message>
</context>
<context>
    <name>NutSetupDialog</name>
    <message>
        <source>Set Up NUT for This UPS</source>
        <translation>この UPS 用に NUT を設定</translation>
    </message>
    <message>
        <source>UPS:</source>
        <translation>UPS:</translation>
    </message>
    <message>
        <source>Name in NUT:</source>
        <translation>NUT での名前:</translation>
    </message>
    <message>
        <source>Let other computers on the network read this UPS</source>
        <translation>ネットワーク上の他のコンピューターにこの UPS の読み取りを許可する</translation>
    </message>
    <message>
        <source>Let Orvik change the UPS&apos;s settings and run its commands</source>
        <translation>Orvik に UPS の設定の変更とコマンドの実行を許可する</translation>
    </message>
    <message>
        <source>Start again when the power returns (the UPS switches its output off after a shutdown)</source>
        <translation>電源が戻ったら再び起動する（シャットダウン後に UPS は出力を切ります）</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>設定する</translation>
    </message>
    <message>
        <source>✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.</source>
        <translation>✓ このコンピューターの NUT が提供しています。Orvik は orvik ユーザーとして localhost 上の %1 を監視します。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>%1 (NUT on this computer)</source>
        <translation>%1（このコンピューターの NUT）</translation>
    </message>
    <message>
        <source>NUT serves the UPS, but its password could not be kept in the keyring: </source>
        <translation>NUT は UPS を提供していますが、そのパスワードをキーリングに保存できませんでした: </translation>
    </message>
    <message>
        <source>NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a clean power-off at the end of an outage. NUT&apos;s files are backed up first and put back if anything fails. You will be asked for an administrator&apos;s password once.</source>
        <translation>NUT がこのコンピューター上でこの UPS を提供します: そのコマンドと設定、給電している他のコンピューター、停電の終わりのきれいな電源断。NUT のファイルは最初にバックアップされ、何か失敗すれば元に戻されます。管理者のパスワードを一度だけ尋ねられます。</translation>
    </message>
    <message>
        <source>At the end of a shutdown on battery, NUT tells the UPS to switch its output off; when the power returns the UPS switches it on again, and the computer starts if its firmware&apos;s &quot;Restore on AC power loss&quot; says &quot;Power On&quot;.</source>
        <translation>バッテリー駆動中のシャットダウンの最後に、NUT は UPS に出力を切るよう指示します。電源が戻ると UPS は出力を入れ直し、ファームウェアの「Restore on AC power loss」が「Power On」であればコンピューターが起動します。</translation>
    </message>
    <message>
        <source>On this computer: %1</source>
        <translation>このコンピューター上: %1</translation>
    </message>
</context>
<context>
    <name>PendingShutdownBanner</name>
    <message>
        <source>Cancel Shutdown</source>
        <translation>シャットダウンをキャンセル</translation>
    </message>
    <message>
        <source>This %1 shuts down in %2 (rule &apos;%3&apos;).</source>
        <translation>この%1は %2 後にシャットダウンします（ルール「%3」）。</translation>
    </message>
</context>
<context>
    <name>PlatformTexts</name>
    <message>
        <source>computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>the system keyring (Secret Service)</source>
        <translation>システムのキーリング（Secret Service）</translation>
    </message>
    <message>
        <source>that a Secret Service keyring is running and unlocked</source>
        <translation>Secret Service のキーリングが動作していてロック解除されていること</translation>
    </message>
    <message>
        <source>keyring</source>
        <translation>キーリング</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>トレイ</translation>
    </message>
    <message>
        <source>Show in Task Bar</source>
        <translation>タスクバーに表示</translation>
    </message>
</context>
<context>
    <name>PowerActions</name>
    <message>
        <source>Script not found: %1</source>
        <translation>スクリプトが見つかりません: %1</translation>
    </message>
    <message>
        <source>Failed to execute script: %1</source>
        <translation>スクリプトを実行できませんでした: %1</translation>
    </message>
    <message>
        <source>Script failed with exit code %1</source>
        <translation>スクリプトが終了コード %1 で失敗しました</translation>
    </message>
    <message>
        <source>Orvik: Error</source>
        <translation>Orvik: エラー</translation>
    </message>
</context>
<context>
    <name>PowerControlSection</name>
    <message>
        <source>System Power Control</source>
        <translation>システムの電源制御</translation>
    </message>
    <message>
        <source>Orvik Can Shut This Computer Down</source>
        <translation>Orvik がこのコンピューターをシャットダウンできる</translation>
    </message>
    <message>
        <source>Tries it out: asks you before anything shuts down.</source>
        <translation>試してみる: シャットダウンする前に確認します。</translation>
    </message>
    <message>
        <source>It asks the system to power off or sleep, as the desktop&apos;s own menu does. Details: through %1.</source>
        <translation>デスクトップのメニューと同じように、システムに電源オフやスリープを依頼します。詳細: %1 を通じて行います。</translation>
    </message>
    <message>
        <source>Test Shutdown</source>
        <translation>シャットダウンをテスト</translation>
    </message>
</context>
<context>
    <name>PowerValueField</name>
    <message>
        <source>This UPS powers this %1</source>
        <translation>この UPS はこの%1に給電しています</translation>
    </message>
    <message>
        <source>Power supplies it feeds:</source>
        <translation>給電している電源ユニット:</translation>
    </message>
    <message>
        <source>How many of this %1&apos;s power supplies the UPS feeds. A %1 with two power supplies on two UPSes: 1 for each UPS.</source>
        <translation>UPS が給電しているこの%1の電源ユニットの数。2 台の UPS に 2 つの電源ユニットでつながる%1の場合: 各 UPS に 1。</translation>
    </message>
    <message>
        <source>Power supplies this UPS feeds</source>
        <translation>この UPS が給電する電源ユニット</translation>
    </message>
</context>
<context>
    <name>ProbeHelp</name>
    <message>
        <source>log in as NAME</source>
        <translation>NAME としてログインする</translation>
    </message>
    <message>
        <source>the password, from the first line of FILE or standard input</source>
        <translation>パスワード（FILE の 1 行目または標準入力から）</translation>
    </message>
    <message>
        <source>print the status again after every poll, until interrupted</source>
        <translation>中断されるまで、ポーリングのたびに状態を再び出力する</translation>
    </message>
    <message>
        <source>LOGIN to the UPS as a computer it powers; print NUMLOGINS</source>
        <translation>給電されるコンピューターとして UPS に LOGIN し、NUMLOGINS を出力する</translation>
    </message>
    <message>
        <source>STARTTLS: required, when-offered (the default, as in Orvik) or off</source>
        <translation>STARTTLS: required、when-offered（既定、Orvik と同じ）、off のいずれか</translation>
    </message>
    <message>
        <source>also trust the certificate authority in FILE (PEM)</source>
        <translation>FILE（PEM）の認証局も信頼する</translation>
    </message>
    <message>
        <source>trust only the certificate with this SHA-256 fingerprint</source>
        <translation>この SHA-256 フィンガープリントの証明書のみを信頼する</translation>
    </message>
    <message>
        <source>list the UPS&apos;s instant commands and writable settings</source>
        <translation>UPS の即時コマンドと変更可能な設定を一覧表示する</translation>
    </message>
    <message>
        <source>run an instant command and print its result</source>
        <translation>即時コマンドを実行して結果を出力する</translation>
    </message>
    <message>
        <source>set a writable variable and print the result</source>
        <translation>変更可能な変数を設定して結果を出力する</translation>
    </message>
    <message>
        <source>instead of a server, list the UPS devices of this computer&apos;s UPower,
or print one (by its serial or native path) as the JSON status;
with --watch, again at every change</source>
        <translation>サーバーの代わりに、このコンピューターの UPower の UPS デバイスを一覧表示するか、
1 台（シリアルまたはネイティブパスで指定）を JSON の状態として出力する。
--watch 付きでは変化のたびに再出力する</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>このヘルプを出力する</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>バージョンを出力する</translation>
    </message>
    <message>
        <source>Asks a NUT server what Orvik would see: without a UPS its UPS table, with one the UPS&apos;s
status as a line of JSON.</source>
        <translation>Orvik に見えるものを NUT サーバーに尋ねます: UPS を指定しなければ UPS の一覧、指定すれば
その UPS の状態を JSON の 1 行で出力します。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 error or refusal, 2 bad usage. See orvik-probe(1).</source>
        <translation>終了ステータス: 0 成功、1 エラーまたは拒否、2 使い方の誤り。orvik-probe(1) を参照してください。</translation>
    </message>
</context>
<context>
    <name>PushSection</name>
    <message>
        <source>Push Notifications</source>
        <translation>プッシュ通知</translation>
    </message>
    <message>
        <source>Enable Push Notifications</source>
        <translation>プッシュ通知を有効にする</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>トークン</translation>
    </message>
    <message>
        <source>Group ID or Device ID</source>
        <translation>グループ ID またはデバイス ID</translation>
    </message>
    <message>
        <source>Enter either a group ID or device ID - the API automatically handles both</source>
        <translation>グループ ID かデバイス ID のどちらかを入力してください。API がどちらも自動で扱います</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>任意の項目</translation>
    </message>
    <message>
        <source>Icon URL (optional)</source>
        <translation>アイコンの URL（任意）</translation>
    </message>
    <message>
        <source>Group Type (optional)</source>
        <translation>グループの種類（任意）</translation>
    </message>
    <message>
        <source>Event Notifications</source>
        <translation>イベントの通知</translation>
    </message>
    <message>
        <source>Notify on Power Failure</source>
        <translation>停電時に通知</translation>
    </message>
    <message>
        <source>Notify on Power Restored</source>
        <translation>電源復旧時に通知</translation>
    </message>
    <message>
        <source>Notify on Low Battery</source>
        <translation>バッテリー低下時に通知</translation>
    </message>
    <message>
        <source>Notify on Server Disconnect</source>
        <translation>サーバー切断時に通知</translation>
    </message>
    <message>
        <source>Notify on Server Reconnect</source>
        <translation>サーバー再接続時に通知</translation>
    </message>
    <message>
        <source>Notify on Forced Shutdown</source>
        <translation>強制シャットダウン時に通知</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>テスト通知を送信</translation>
    </message>
    <message>
        <source>About Tolvex</source>
        <translation>Tolvex について</translation>
    </message>
    <message>
        <source>Tolvex is a simple push notification service.</source>
        <translation>Tolvex はシンプルなプッシュ通知サービスです。</translation>
    </message>
    <message>
        <source>Download from App Store</source>
        <translation>App Store からダウンロード</translation>
    </message>
    <message>
        <source>API Documentation</source>
        <translation>API ドキュメント</translation>
    </message>
    <message>
        <source>🧪 Orvik Test Notification</source>
        <translation>🧪 Orvik のテスト通知</translation>
    </message>
    <message>
        <source>✓ Test notification sent successfully!</source>
        <translation>✓ テスト通知を送信しました！</translation>
    </message>
    <message>
        <source>✗ Failed: </source>
        <translation>✗ 失敗しました: </translation>
    </message>
    <message>
        <source>Icon URL: Custom icon for notifications
Group Type: Thread/group identifier for organizing notifications</source>
        <translation>アイコンの URL: 通知用の独自アイコン
グループの種類: 通知を整理するためのスレッド／グループの識別子</translation>
    </message>
    <message>
        <source>Your push notification setup is working correctly! You&apos;ll receive alerts when your UPS status changes.</source>
        <translation>プッシュ通知は正しく設定されています！UPS の状態が変わると通知が届きます。</translation>
    </message>
    <message>
        <source>Sending test notification</source>
        <translation>テスト通知を送信しています</translation>
    </message>
    <message>
        <source>token</source>
        <translation>トークン</translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>&lt;b&gt;⚠️ Advanced Feature: Scripts run with your user permissions&lt;/b&gt;</source>
        <translation>&lt;b&gt;⚠️ 高度な機能: スクリプトはあなたのユーザー権限で実行されます&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Setting up passwordless sudo for emergency shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;緊急シャットダウン用にパスワードなしの sudo を設定する:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>1. Open Terminal and run:</source>
        <translation>1. 端末を開いて次を実行します:</translation>
    </message>
    <message>
        <source>2. Add this line at the end (replace &apos;yourusername&apos;):</source>
        <translation>2. 末尾に次の行を追加します（&apos;yourusername&apos; を置き換えてください）:</translation>
    </message>
    <message>
        <source>3. Save and exit (Ctrl+O, Enter, Ctrl+X)</source>
        <translation>3. 保存して終了します（Ctrl+O、Enter、Ctrl+X）</translation>
    </message>
    <message>
        <source>&lt;b&gt;Example script for emergency hard shutdown:&lt;/b&gt;</source>
        <translation>&lt;b&gt;緊急の強制シャットダウン用スクリプトの例:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation>ルールを編集</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation>ルールを追加</translation>
    </message>
    <message>
        <source>Choose a Script</source>
        <translation>スクリプトを選択</translation>
    </message>
    <message>
        <source>Scripts (*.sh *.bash);;All files (*)</source>
        <translation>スクリプト (*.sh *.bash);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Rule Information</source>
        <translation>ルールの情報</translation>
    </message>
    <message>
        <source>e.g., Emergency Shutdown</source>
        <translation>例: 緊急シャットダウン</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>ルール名</translation>
    </message>
    <message>
        <source>Select Server</source>
        <translation>サーバーを選択</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Condition Type</source>
        <translation>条件の種類</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Hold Time</source>
        <translation>継続時間</translation>
    </message>
    <message>
        <source>The condition must remain true for the hold time before triggering</source>
        <translation>ルールが実行されるには、条件が継続時間のあいだ成り立ち続ける必要があります</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>スクリプトを選んでください</translation>
    </message>
    <message>
        <source>Script Path</source>
        <translation>スクリプトのパス</translation>
    </message>
    <message>
        <source>⚠️ This will shut down your %1 when triggered</source>
        <translation>⚠️ 実行されると、この%1はシャットダウンされます</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show Notification</source>
        <translation>通知を表示</translation>
    </message>
    <message>
        <source>Leave blank for default message</source>
        <translation>空欄にすると既定のメッセージになります</translation>
    </message>
    <message>
        <source>Custom Message</source>
        <translation>独自のメッセージ</translation>
    </message>
    <message>
        <source>Rule Preview</source>
        <translation>ルールのプレビュー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>To run commands requiring administrator privileges, use sudo in your script. You can configure passwordless sudo for specific commands in /etc/sudoers.</source>
        <translation>管理者権限が必要なコマンドを実行するには、スクリプト内で sudo を使います。特定のコマンドのパスワードなし sudo は /etc/sudoers で設定できます。</translation>
    </message>
    <message>
        <source>⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use in emergency power failure situations. Test your script before relying on it!</source>
        <translation>⚠️ 警告: 強制的な電源断はデータの消失やファイルの破損を招くことがあります。停電時の緊急の場合にのみ使ってください。頼る前にスクリプトをテストしてください！</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Select a server</source>
        <translation>サーバーを選択してください</translation>
    </message>
    <message>
        <source>Enter a finite decimal number (like 20 or 12.5)</source>
        <translation>有限の10進数を入力してください（20 や 12.5 など）</translation>
    </message>
    <message>
        <source>Enter a whole number of seconds</source>
        <translation>秒数を整数で入力してください</translation>
    </message>
    <message>
        <source>The delay cannot be negative</source>
        <translation>遅延を負の値にはできません</translation>
    </message>
    <message>
        <source>Choose a script</source>
        <translation>スクリプトを選んでください</translation>
    </message>
    <message>
        <source>The hold time cannot be negative</source>
        <translation>継続時間を負の値にはできません</translation>
    </message>
    <message>
        <source>UPS is not reporting load</source>
        <translation>UPS が負荷を報告していません</translation>
    </message>
    <message>
        <source>UPS is not reporting battery charge</source>
        <translation>UPS がバッテリー充電量を報告していません</translation>
    </message>
    <message>
        <source>UPS is not reporting battery runtime</source>
        <translation>UPS がバッテリー残り時間を報告していません</translation>
    </message>
    <message>
        <source> (rule is disabled)</source>
        <translation> （ルールは無効です）</translation>
    </message>
    <message>
        <source>WOULD TRIGGER</source>
        <translation>実行されます</translation>
    </message>
    <message>
        <source>Would not trigger</source>
        <translation>実行されません</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4, with a notification</source>
        <translation>%3 で %1 が %2 秒続いたら、%4、通知あり</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds on %3, then %4</source>
        <translation>%3 で %1 が %2 秒続いたら、%4</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3, with a notification</source>
        <translation>%1 が %2 秒続いたら、%3、通知あり</translation>
    </message>
    <message>
        <source>When %1 for %2 seconds, then %3</source>
        <translation>%1 が %2 秒続いたら、%3</translation>
    </message>
    <message>
        <source>%1s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>No data from %1 — server may be disconnected</source>
        <translation>%1 からのデータがありません。サーバーが切断されている可能性があります</translation>
    </message>
    <message>
        <source>UPS status: %1</source>
        <translation>UPS の状態: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Current load: %1</source>
        <translation>現在の負荷: %1</translation>
    </message>
    <message>
        <source>Current charge: %1</source>
        <translation>現在の充電量: %1</translation>
    </message>
    <message>
        <source>Current runtime: %1</source>
        <translation>現在の残り時間: %1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>充電量</translation>
    </message>
    <message>
        <source>runtime</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>UPS is not reporting: %1</source>
        <translation>UPS が報告していない項目: %1</translation>
    </message>
    <message>
        <source>Charge: %1, Runtime: %2</source>
        <translation>充電量: %1、残り時間: %2</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>シャットダウンのルール</translation>
    </message>
    <message>
        <source>Add Rule...</source>
        <translation>ルールを追加…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>サーバーがありません</translation>
    </message>
    <message>
        <source>Add a server first before creating rules</source>
        <translation>ルールを作る前にサーバーを追加してください</translation>
    </message>
    <message>
        <source>No Rules</source>
        <translation>ルールがありません</translation>
    </message>
    <message>
        <source>Add a shutdown rule to automate actions based on UPS status</source>
        <translation>UPS の状態に応じて動作を自動化するシャットダウンのルールを追加してください</translation>
    </message>
    <message>
        <source>Unassigned Rules</source>
        <translation>割り当てのないルール</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>%1s hold</source>
        <translation>継続 %1 秒</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>前回: </translation>
    </message>
    <message>
        <source>Test rule against current UPS data</source>
        <translation>現在の UPS のデータでルールをテスト</translation>
    </message>
    <message>
        <source>Disable this rule</source>
        <translation>このルールを無効にする</translation>
    </message>
    <message>
        <source>Enable this rule</source>
        <translation>このルールを有効にする</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>ルールを編集</translation>
    </message>
    <message>
        <source>Delete this rule</source>
        <translation>このルールを削除</translation>
    </message>
</context>
<context>
    <name>ServerEditor</name>
    <message>
        <source>Add Server</source>
        <translation>サーバーを追加</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>サーバーを編集</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Enable Monitoring</source>
        <translation>監視を有効にする</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>System CAs only</source>
        <translation>システムの CA のみ</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA ファイル</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>CA Certificate</source>
        <translation>CA 証明書</translation>
    </message>
    <message>
        <source>PEM certificates (*.pem *.crt);;All files (*)</source>
        <translation>PEM 証明書 (*.pem *.crt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>信頼済み</translation>
    </message>
    <message>
        <source>Connect Without Encryption</source>
        <translation>暗号化せずに接続</translation>
    </message>
    <message>
        <source>Trust the New Certificate</source>
        <translation>新しい証明書を信頼する</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>この証明書を信頼する</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>サーバーの情報</translation>
    </message>
    <message>
        <source>e.g., Office UPS</source>
        <translation>例: 事務所の UPS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>UPS Device</source>
        <translation>UPS デバイス</translation>
    </message>
    <message>
        <source>Current UPS Device</source>
        <translation>現在の UPS デバイス</translation>
    </message>
    <message>
        <source>UPS name is read-only. Click &apos;Test Connection&apos; to change it.</source>
        <translation>UPS 名は読み取り専用です。変更するには「接続をテスト」をクリックしてください。</translation>
    </message>
    <message>
        <source>Select UPS Device</source>
        <translation>UPS デバイスを選択</translation>
    </message>
    <message>
        <source>The name in [brackets] is the device identifier used by NUT</source>
        <translation>[角かっこ] 内の名前は NUT が使うデバイス識別子です</translation>
    </message>
    <message>
        <source>Login (Required)</source>
        <translation>ログイン（必須）</translation>
    </message>
    <message>
        <source>Login (Optional)</source>
        <translation>ログイン（任意）</translation>
    </message>
    <message>
        <source>Only needed if your NUT server asks for a login.</source>
        <translation>NUT サーバーがログインを求める場合にのみ必要です。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>: choose one above.</source>
        <translation>: 上で 1 つ選んでください。</translation>
    </message>
    <message>
        <source>Keyring Error</source>
        <translation>キーリングのエラー</translation>
    </message>
    <message>
        <source>Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and shuts it down when the UPS is critical. This needs a user and password from the server.</source>
        <translation>Orvik は UPS にログインし、サーバーが電源を切る前にこの%1を待つようにし、UPS が危険な状態になるとシャットダウンします。そのためにサーバーのユーザーとパスワードが必要です。</translation>
    </message>
    <message>
        <source>When offered: TLS whenever the server has it, verified. Required: never connect without TLS. Off: plain, as NUT has always spoken.</source>
        <translation>提供時: サーバーが対応していれば常に TLS を使い、検証します。必須: TLS なしでは接続しません。オフ: NUT が従来通りに話す平文です。</translation>
    </message>
    <message>
        <source>UPS Device Discovery Required
Click &apos;Test Connection&apos; above to discover available UPS devices on your server</source>
        <translation>UPS デバイスの検出が必要です
上の「接続をテスト」をクリックして、サーバーで利用できる UPS デバイスを検出してください</translation>
    </message>
    <message>
        <source>You must test the connection to automatically detect and select your UPS device. Manual entry is disabled to prevent typos.</source>
        <translation>UPS デバイスを自動で検出して選ぶには、接続をテストする必要があります。入力ミスを防ぐため、手入力はできません。</translation>
    </message>
    <message>
        <source>To change the UPS device, click &apos;Test Connection&apos; to discover available devices</source>
        <translation>UPS デバイスを変更するには、「接続をテスト」をクリックして利用できるデバイスを検出してください</translation>
    </message>
    <message>
        <source>Select the UPS device to monitor. The name in [brackets] is the actual device identifier.</source>
        <translation>監視する UPS デバイスを選んでください。[角かっこ] 内の名前が実際のデバイス識別子です。</translation>
    </message>
    <message>
        <source>A UPS that powers this %1 needs a user of its NUT server that may log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>この%1に給電する UPS には、モニターとしてログインできる NUT サーバーのユーザーが必要です（サーバーの upsd.users の「upsmon」）。</translation>
    </message>
    <message>
        <source>Only the certificate with SHA-256 %1</source>
        <translation>SHA-256 が %1 の証明書のみ</translation>
    </message>
    <message>
        <source>Credentials are stored securely in %1</source>
        <translation>認証情報は %1 に安全に保存されます</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>接続をテストしています</translation>
    </message>
    <message>
        <source>Forget the trusted certificate</source>
        <translation>信頼済みの証明書を消去</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>e.g., 192.168.1.100 or ups.local</source>
        <translation>例: 192.168.1.100 または ups.local</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>ServerForms</name>
    <message>
        <source>Forced Shutdown</source>
        <translation>強制シャットダウン</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>この%1（UPower）</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>暗号化されていません</translation>
    </message>
    <message>
        <source>Encryption available: edit to turn it on</source>
        <translation>暗号化を利用できます: 編集して有効にしてください</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>古いデータ</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新: </translation>
    </message>
    <message>
        <source>Found 1 UPS</source>
        <translation>UPS が 1 台見つかりました</translation>
    </message>
    <message>
        <source>Connected, but no UPS devices found</source>
        <translation>接続しましたが、UPS デバイスが見つかりません</translation>
    </message>
    <message>
        <source>Connection failed: </source>
        <translation>接続に失敗しました: </translation>
    </message>
    <message>
        <source>Invalid port number</source>
        <translation>ポート番号が正しくありません</translation>
    </message>
    <message>
        <source>🔒 Encrypted: %1, certificate %2</source>
        <translation>🔒 暗号化: %1、証明書は%2</translation>
    </message>
    <message>
        <source>trusted by its fingerprint</source>
        <translation>フィンガープリントで信頼済み</translation>
    </message>
    <message>
        <source>verified by a CA</source>
        <translation>CA により検証済み</translation>
    </message>
    <message>
        <source>Not encrypted: the server offers no TLS</source>
        <translation>暗号化されていません: サーバーが TLS を提供していません</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid: %3 to %4
SHA-256: %5</source>
        <translation>サブジェクト: %1
発行者: %2
有効期間: %3 から %4
SHA-256: %5</translation>
    </message>
    <message>
        <source>Failed to save credentials to %1. Please check %2.

Error: </source>
        <translation>認証情報を %1 に保存できませんでした。%2 を確認してください。

エラー: </translation>
    </message>
    <message>
        <source>A NUT driver has taken this UPS from UPower: the NUT server of this %1 serves it as &quot;%2&quot;.</source>
        <translation>NUT ドライバーがこの UPS を UPower から引き継ぎました: この%1の NUT サーバーが「%2」として提供しています。</translation>
    </message>
    <message>
        <source>
Not logged in: Orvik can watch the UPS, but its server will not wait for this %1 before cutting the power.</source>
        <translation>
ログインしていません: Orvik は UPS を監視できますが、サーバーは電源を切る前にこの%1を待ちません。</translation>
    </message>
    <message>
        <source>
The server refused the login of &quot;%1&quot; (it said %2): the user name or password is wrong, or the user may not log in as a monitor (&quot;upsmon&quot; in the server&apos;s upsd.users).</source>
        <translation>
サーバーが「%1」のログインを拒否しました（応答: %2）: ユーザー名かパスワードが間違っているか、ユーザーにモニターとしてのログインが許されていません（サーバーの upsd.users の「upsmon」）。</translation>
    </message>
    <message>
        <source> Until it may, the server will not wait for this %1 before cutting the power.</source>
        <translation> 許可されるまで、サーバーは電源を切る前にこの%1を待ちません。</translation>
    </message>
    <message>
        <source>
Logged in as &quot;%1&quot;: the server counts this %2 among those the UPS powers. Whether the user may change settings or run commands shows when one is tried.</source>
        <translation>
「%1」としてログインしました: サーバーはこの%2を UPS が給電する機器に数えています。ユーザーが設定の変更やコマンドの実行を許されているかは、試したときに分かります。</translation>
    </message>
    <message numerus="yes">
        <source>Found %n UPSes</source>
        <translation>
            <numerusform>UPS が %n 台見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add All %n UPSes</source>
        <translation>
            <numerusform>%n 台の UPS をすべて追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n UPSes</source>
        <translation>
            <numerusform>%n 台の UPS を追加</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerGroups</name>
    <message>
        <source>1 UPS</source>
        <translation>1 台の UPS</translation>
    </message>
    <message>
        <source>, all disabled</source>
        <translation>、すべて無効</translation>
    </message>
    <message>
        <source>%1 of %2 enabled</source>
        <translation>%2 台中 %1 台が有効</translation>
    </message>
    <message>
        <source>New UPS on %1: %2</source>
        <translation>%1 に新しい UPS: %2</translation>
    </message>
    <message>
        <source>New UPS on %1: %2 (%3)</source>
        <translation>%1 に新しい UPS: %2（%3）</translation>
    </message>
    <message numerus="yes">
        <source>%n UPSes</source>
        <translation>
            <numerusform>%n 台の UPS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServersNutSetup</name>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>この UPS 用に NUT を設定…</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver...</source>
        <translation>NUT のドライバーを再起動…</translation>
    </message>
    <message>
        <source>Remove This NUT Set-Up...</source>
        <translation>この NUT の設定を削除…</translation>
    </message>
    <message>
        <source>Put NUT&apos;s files back as they were before Orvik set NUT up, and stop what it started</source>
        <translation>NUT のファイルを Orvik が設定する前の状態に戻し、Orvik が起動したものを停止する</translation>
    </message>
    <message>
        <source>Remove NUT Set-Up</source>
        <translation>NUT の設定を削除</translation>
    </message>
    <message>
        <source>Remove Orvik&apos;s NUT set-up from this computer?</source>
        <translation>このコンピューターから Orvik の NUT 設定を削除しますか？</translation>
    </message>
    <message>
        <source>Also stop watching &quot;%1&quot; (its rules and history go)</source>
        <translation>「%1」の監視もやめる（そのルールと履歴は削除されます）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Remove Set-Up</source>
        <translation>設定を削除</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up is removed.</source>
        <translation>Orvik の NUT 設定を削除しました。</translation>
    </message>
    <message>
        <source>Orvik&apos;s NUT set-up was not removed.</source>
        <translation>Orvik の NUT 設定は削除されませんでした。</translation>
    </message>
    <message>
        <source>Restart NUT&apos;s Driver</source>
        <translation>NUT のドライバーを再起動</translation>
    </message>
    <message>
        <source>NUT serves %1 again.</source>
        <translation>NUT が再び %1 を提供しています。</translation>
    </message>
    <message>
        <source>NUT&apos;s driver of %1 did not come back.</source>
        <translation>%1 の NUT ドライバーは復帰しませんでした。</translation>
    </message>
    <message>
        <source>Serve this UPS with NUT on this computer: its commands and settings, the other computers it powers; its rules and history stay</source>
        <translation>このコンピューターの NUT でこの UPS を提供する: そのコマンドと設定、給電している他のコンピューター。ルールと履歴はそのまま残ります</translation>
    </message>
    <message>
        <source>Hand the UPS to NUT&apos;s driver again and restart the driver and upsd (the fix for stale data and a driver that cannot open the UPS)</source>
        <translation>UPS を再び NUT のドライバーに渡し、ドライバーと upsd を再起動する（古いデータや、ドライバーが UPS を開けない場合の対処）</translation>
    </message>
    <message>
        <source>NUT&apos;s files go back to what they were before Orvik&apos;s last set-up, and the NUT services it started are stopped. You will be asked for an administrator&apos;s password.</source>
        <translation>NUT のファイルは Orvik の最後の設定の前の状態に戻り、その設定で起動した NUT のサービスは停止されます。管理者のパスワードを尋ねられます。</translation>
    </message>
</context>
<context>
    <name>ServersWindow</name>
    <message>
        <source>NUT Servers</source>
        <translation>NUT サーバー</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>サーバーを追加…</translation>
    </message>
    <message>
        <source>Set Up NUT for This UPS...</source>
        <translation>この UPS 用に NUT を設定…</translation>
    </message>
    <message>
        <source>Add This Computer&apos;s UPS...</source>
        <translation>このコンピューターの UPS を追加…</translation>
    </message>
    <message>
        <source>No Servers</source>
        <translation>サーバーがありません</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>すべて有効</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>すべて無効</translation>
    </message>
    <message>
        <source>Start monitoring every UPS of %1</source>
        <translation>%1 のすべての UPS の監視を始める</translation>
    </message>
    <message>
        <source>Stop monitoring every UPS of %1</source>
        <translation>%1 のすべての UPS の監視をやめる</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Delete the records of every UPS of %1</source>
        <translation>%1 のすべての UPS の記録を削除する</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove All UPSes</source>
        <translation>すべての UPS を削除</translation>
    </message>
    <message>
        <source>Remove All UPSes of %1?</source>
        <translation>%1 のすべての UPS を削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Powers this %1</source>
        <translation>この%1に給電</translation>
    </message>
    <message>
        <source>⚠️ The server will not wait for this %1 before cutting the power.</source>
        <translation>⚠️ サーバーは電源を切る前にこの%1を待ちません。</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>詳細: </translation>
    </message>
    <message>
        <source>Switch to the NUT Server</source>
        <translation>NUT サーバーに切り替える</translation>
    </message>
    <message>
        <source>Disable monitoring for this server</source>
        <translation>このサーバーの監視を無効にする</translation>
    </message>
    <message>
        <source>Enable monitoring for this server</source>
        <translation>このサーバーの監視を有効にする</translation>
    </message>
    <message>
        <source>Edit server configuration</source>
        <translation>サーバーの設定を編集</translation>
    </message>
    <message>
        <source>Delete this server</source>
        <translation>このサーバーを削除</translation>
    </message>
    <message>
        <source>UPS controls: commands and settings</source>
        <translation>UPS の操作: コマンドと設定</translation>
    </message>
    <message>
        <source>Add a NUT server, or the UPS plugged into this %1, to start monitoring your UPS</source>
        <translation>NUT サーバー、またはこの%1に接続された UPS を追加して、UPS の監視を始めましょう</translation>
    </message>
    <message>
        <source>The %1 records of %2 are deleted, with their shutdown rules and their history. The server itself is not changed.</source>
        <translation>%2 の %1 件の記録が、そのシャットダウンのルールと履歴とともに削除されます。サーバー自体は変更されません。</translation>
    </message>
    <message>
        <source>Watch this UPS through the NUT server from now on; its rules and history stay</source>
        <translation>これからはこの UPS を NUT サーバーを通じて監視する。ルールと履歴はそのまま残ります</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 を追加</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ShutdownManager</name>
    <message>
        <source>Orvik: %1 did not run again</source>
        <translation>Orvik: %1 は再実行されませんでした</translation>
    </message>
    <message>
        <source>Orvik: </source>
        <translation>Orvik: </translation>
    </message>
    <message>
        <source>Orvik: Shutdown Scheduled</source>
        <translation>Orvik: シャットダウンを予定しました</translation>
    </message>
    <message>
        <source>Your %1 will shut down in %2 seconds. Click to cancel.</source>
        <translation>お使いの%1は %2 秒後にシャットダウンします。クリックでキャンセルします。</translation>
    </message>
    <message>
        <source>Orvik: Shutdown Cancelled</source>
        <translation>Orvik: シャットダウンをキャンセルしました</translation>
    </message>
    <message>
        <source>The shutdown scheduled by rule &apos;%1&apos; was cancelled. This %2 stays on.</source>
        <translation>ルール「%1」が予定したシャットダウンはキャンセルされました。この%2は動作を続けます。</translation>
    </message>
    <message>
        <source>Orvik is shutting this %1 down now, before the UPS runs out.</source>
        <translation>UPS が尽きる前に、Orvik はこの%1を今シャットダウンします。</translation>
    </message>
    <message>
        <source>🧪 Shutdown Test</source>
        <translation>🧪 シャットダウンのテスト</translation>
    </message>
    <message>
        <source>This will test the shutdown functionality using %1.

✅ Ready to perform automatic shutdowns

Would you like to perform an actual shutdown now?</source>
        <translation>%1 を使ってシャットダウン機能をテストします。

✅ 自動シャットダウンの準備ができています

今すぐ実際にシャットダウンしますか？</translation>
    </message>
    <message>
        <source>It ran at %1. It runs again once its condition has cleared (for example, when the power is back), or %2 minutes after it ran.</source>
        <translation>%1 に実行されました。条件が解消されたとき（例えば電源が戻ったとき）、または実行から %2 分後に再び実行されます。</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>シャットダウンをキャンセル</translation>
    </message>
</context>
<context>
    <name>ShutdownRulesSection</name>
    <message>
        <source>Shutdown Rules</source>
        <translation>シャットダウンのルール</translation>
    </message>
    <message>
        <source>Shut down when the UPS is critical or its server orders it</source>
        <translation>UPS が危険な状態のとき、またはサーバーが指示したときにシャットダウンする</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe:</source>
        <translation>安全に保つ必要がある電源ユニット:</translation>
    </message>
    <message>
        <source>Automatic Shutdown</source>
        <translation>自動シャットダウン</translation>
    </message>
    <message>
        <source>Configure Shutdown Rules</source>
        <translation>シャットダウンのルールを設定</translation>
    </message>
    <message>
        <source>For a UPS that powers this %1: on battery with a low battery, or a forced shutdown (FSD) ordered by its server. Off: you are only notified.</source>
        <translation>この%1に給電する UPS の場合: バッテリー駆動中のバッテリー低下、またはサーバーが指示した強制シャットダウン（FSD）。オフ: 通知のみ行います。</translation>
    </message>
    <message>
        <source>A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS is only said, and both critical shut it down. Each UPS says how many supplies it feeds in its server&apos;s settings.</source>
        <translation>2 台の UPS に 2 つの電源ユニットでつながる%1は、どちらか一方で動きます。ここが 1 なら、危険な UPS が 1 台だけのときは知らせるだけで、2 台とも危険になるとシャットダウンします。各 UPS が給電する電源ユニットの数は、そのサーバーの設定で指定します。</translation>
    </message>
    <message>
        <source>Configure automatic %1 shutdown based on battery level, runtime, or UPS status</source>
        <translation>バッテリー残量、残り時間、UPS の状態に応じた%1の自動シャットダウンを設定</translation>
    </message>
    <message>
        <source>Create rules to automatically shutdown, sleep, or run scripts when battery reaches critical levels.</source>
        <translation>バッテリーが危険な水準に達したときに、自動でシャットダウン、スリープ、スクリプト実行を行うルールを作成します。</translation>
    </message>
    <message>
        <source>Power supplies that must stay safe</source>
        <translation>安全に保つ必要がある電源ユニット</translation>
    </message>
</context>
<context>
    <name>ShutdownTestPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Shutdown Now</source>
        <translation>今すぐシャットダウン</translation>
    </message>
</context>
<context>
    <name>StatusCards</name>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>充電量</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負荷</translation>
    </message>
    <message>
        <source>Real Power</source>
        <translation>有効電力</translation>
    </message>
    <message>
        <source>Apparent</source>
        <translation>皮相電力</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>バッテリーの情報</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>取り付け</translation>
    </message>
    <message>
        <source>Manufactured</source>
        <translation>製造</translation>
    </message>
    <message>
        <source>Last self-test</source>
        <translation>前回のセルフテスト</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Forced Shutdown</source>
        <translation>強制シャットダウン</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>過負荷</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Replace Battery</source>
        <translation>バッテリー交換</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>放電中</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>バイパス</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>降圧</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>昇圧</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>キャリブレーション中</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>テスト中</translation>
    </message>
    <message>
        <source>🔒 Encrypted (%1)</source>
        <translation>🔒 暗号化（%1）</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>暗号化されていません</translation>
    </message>
    <message>
        <source>Battery age unknown: enter the day it was put in, in the server&apos;s settings</source>
        <translation>バッテリーの使用期間が不明です: サーバーの設定で取り付けた日を入力してください</translation>
    </message>
    <message>
        <source>Battery %1 old (%2); replace by %3</source>
        <translation>バッテリー使用 %1（%2）。%3 までに交換</translation>
    </message>
    <message>
        <source>Replace soon</source>
        <translation>まもなく交換</translation>
    </message>
    <message>
        <source>Replace the battery</source>
        <translation>バッテリーを交換してください</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新: </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>古いデータ</translation>
    </message>
    <message>
        <source>Self-test, %1</source>
        <translation>セルフテスト、%1</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Charge, 24 h</source>
        <translation>充電量、24 時間</translation>
    </message>
    <message>
        <source>Load, 24 h</source>
        <translation>負荷、24 時間</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>履歴…</translation>
    </message>
    <message>
        <source>The UPS reports %1</source>
        <translation>UPS の報告: %1</translation>
    </message>
    <message>
        <source>I Replaced the Battery</source>
        <translation>バッテリーを交換しました</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>操作…</translation>
    </message>
    <message>
        <source>Manage Servers...</source>
        <translation>サーバーを管理…</translation>
    </message>
    <message>
        <source>Add Server...</source>
        <translation>サーバーを追加…</translation>
    </message>
    <message>
        <source>No UPS Set Up</source>
        <translation>UPS が設定されていません</translation>
    </message>
    <message>
        <source>Add the NUT server of your UPS to see its status here</source>
        <translation>UPS の NUT サーバーを追加すると、ここに状態が表示されます</translation>
    </message>
    <message>
        <source>No Active Monitors</source>
        <translation>監視中のものがありません</translation>
    </message>
    <message>
        <source>No enabled server has answered yet</source>
        <translation>有効なサーバーからまだ応答がありません</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>監視を停止</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>監視を開始</translation>
    </message>
    <message>
        <source>This %1 (UPower)</source>
        <translation>この%1（UPower）</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>forced shutdown</source>
        <translation>強制シャットダウン</translation>
    </message>
    <message>
        <source>online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>on bypass</source>
        <translation>バイパス中</translation>
    </message>
    <message>
        <source>output off</source>
        <translation>出力オフ</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>放電中</translation>
    </message>
    <message>
        <source>low battery</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>high battery</source>
        <translation>バッテリー高</translation>
    </message>
    <message>
        <source>replace battery</source>
        <translation>バッテリー交換</translation>
    </message>
    <message>
        <source>overloaded</source>
        <translation>過負荷</translation>
    </message>
    <message>
        <source>lowering high input voltage</source>
        <translation>高い入力電圧を降圧中</translation>
    </message>
    <message>
        <source>raising low input voltage</source>
        <translation>低い入力電圧を昇圧中</translation>
    </message>
    <message>
        <source>calibrating</source>
        <translation>キャリブレーション中</translation>
    </message>
    <message>
        <source>self-test running</source>
        <translation>セルフテスト中</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>waiting for data</source>
        <translation>データ待ち</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Battery: </source>
        <translation>バッテリー: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>状態: </translation>
    </message>
    <message>
        <source>Load: </source>
        <translation>負荷: </translation>
    </message>
    <message>
        <source>Input: </source>
        <translation>入力: </translation>
    </message>
    <message>
        <source>Output: </source>
        <translation>出力: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>温度: </translation>
    </message>
    <message>
        <source>Battery Temp: </source>
        <translation>バッテリー温度: </translation>
    </message>
    <message>
        <source>No UPS set up</source>
        <translation>UPS が設定されていません</translation>
    </message>
    <message>
        <source>No UPS connected</source>
        <translation>UPS が接続されていません</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新: </translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>サーバーが設定されていません</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> （オフライン）</translation>
    </message>
    <message>
        <source> (Connected)</source>
        <translation> （接続中）</translation>
    </message>
    <message>
        <source>Runtime: </source>
        <translation>残り時間: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>モデル: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>種類: </translation>
    </message>
    <message>
        <source>Manufacturer: </source>
        <translation>メーカー: </translation>
    </message>
    <message>
        <source>⚠️ Battery Replacement Needed</source>
        <translation>⚠️ バッテリーの交換が必要です</translation>
    </message>
    <message>
        <source>⚠️ UPS Overloaded</source>
        <translation>⚠️ UPS が過負荷です</translation>
    </message>
    <message>
        <source>Controls...</source>
        <translation>操作…</translation>
    </message>
    <message>
        <source>✓ %1 Icon</source>
        <translation>✓ %1のアイコン</translation>
    </message>
    <message>
        <source>Set as %1 Icon</source>
        <translation>%1のアイコンに設定</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>TraySection</name>
    <message>
        <source>⚡️ Online - UPS running on AC power</source>
        <translation>⚡️ オンライン - UPS は商用電源で動作中</translation>
    </message>
    <message>
        <source>⚡️⃠ On Battery - UPS running on battery power</source>
        <translation>⚡️⃠ バッテリー駆動 - UPS はバッテリーで動作中</translation>
    </message>
    <message>
        <source>⚠️ Low Battery - Battery critically low</source>
        <translation>⚠️ バッテリー低下 - バッテリー残量が危険な水準</translation>
    </message>
    <message>
        <source>Disconnected - No UPS connected</source>
        <translation>切断 - UPS が接続されていません</translation>
    </message>
    <message>
        <source>Icons use your system&apos;s panel color (adapts to light/dark mode)</source>
        <translation>アイコンはシステムのパネルの色を使います（ライト／ダークモードに合わせます）</translation>
    </message>
    <message>
        <source>%1 Icon Legend</source>
        <translation>%1のアイコンの凡例</translation>
    </message>
</context>
<context>
    <name>UPowerBus</name>
    <message>
        <source>UPower is not running</source>
        <translation>UPower が動作していません</translation>
    </message>
    <message>
        <source>UPower did not answer: %1</source>
        <translation>UPower が応答しませんでした: %1</translation>
    </message>
</context>
<context>
    <name>UPowerPolicy</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down (with the switch above on) when UPower warns of a low battery while on battery. UPower&apos;s own settings (%1) could not be read; Orvik never changes them.</source>
        <translation>このコンピューターに接続された UPS（UPower）の場合: バッテリー駆動中に UPower がバッテリー低下を警告すると、Orvik がシャットダウンします（上のスイッチがオンのとき）。UPower 自身の設定（%1）は読み取れませんでした。Orvik はこれを変更しません。</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch above on), when UPower warns of a low battery (at %1) while on battery. UPower&apos;s own action, %2, would come only at %3 (%4; Orvik never changes it).</source>
        <translation>このコンピューターに接続された UPS（UPower）の場合: バッテリー駆動中に UPower がバッテリー低下を警告すると（%1 で）、Orvik が先にシャットダウンします（上のスイッチがオンのとき）。UPower 自身のアクション %2 は %3 になるまで行われません（%4。Orvik はこれを変更しません）。</translation>
    </message>
</context>
<context>
    <name>UpsControls</name>
    <message>
        <source>Beeper</source>
        <translation>ブザー</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>バッテリーテスト</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負荷</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>UpsControlsWindow</name>
    <message>
        <source>NUT name: </source>
        <translation>NUT での名前: </translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続しています…</translation>
    </message>
    <message>
        <source>Add Credentials...</source>
        <translation>認証情報を追加…</translation>
    </message>
    <message>
        <source>Could not read the controls: </source>
        <translation>操作一覧を読み取れませんでした: </translation>
    </message>
    <message>
        <source>%1 more %2 are not shown: only the first %3 are.</source>
        <translation>ほかに %1 件の%2は表示されていません: 最初の %3 件のみ表示しています。</translation>
    </message>
    <message>
        <source> Descriptions past the first %1 KB are left out.</source>
        <translation> 最初の %1 KB を超える説明は省略しています。</translation>
    </message>
    <message>
        <source>Disabled: no user name and password are set for this server.</source>
        <translation>無効: このサーバーにはユーザー名とパスワードが設定されていません。</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>The UPS offers no commands.</source>
        <translation>UPS にはコマンドがありません。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The UPS has no settings that can be changed.</source>
        <translation>UPS には変更できる設定がありません。</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>%1–%2 of %3 %4</source>
        <translation>%1–%2 / %3 件の%4</translation>
    </message>
    <message>
        <source>Run...</source>
        <translation>実行…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Not sent: %1 takes %2</source>
        <translation>送信していません: %1 には %2 が必要です</translation>
    </message>
    <message>
        <source>Cut the Power?</source>
        <translation>電源を切りますか？</translation>
    </message>
    <message>
        <source>Run %1 on the UPS %2 of %3?</source>
        <translation>%3 の UPS %2 で %1 を実行しますか？</translation>
    </message>
    <message>
        <source>Everything plugged into the UPS %1 loses power, this computer too if it is one of them.</source>
        <translation>UPS %1 につながっているものはすべて電源を失います。このコンピューターがその一つなら、このコンピューターもです。</translation>
    </message>
    <message>
        <source>Cut the Power</source>
        <translation>電源を切る</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信しています…</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>失敗: </translation>
    </message>
    <message>
        <source>; the UPS reports: </source>
        <translation>。UPS の報告: </translation>
    </message>
    <message>
        <source>Disabled: </source>
        <translation>無効: </translation>
    </message>
    <message>
        <source>Commands and settings need the user name and password of a user with the rights in upsd.users; this server has none.</source>
        <translation>コマンドと設定には、upsd.users で権限を持つユーザーのユーザー名とパスワードが必要です。このサーバーには設定されていません。</translation>
    </message>
    <message>
        <source>%1 commands and %2 settings. &quot;OK&quot; from the server only means it passed a request on; each result below is what the UPS driver reported.</source>
        <translation>%1 件のコマンドと %2 件の設定。サーバーの「OK」は要求を受け渡したという意味にすぎません。下の各結果は UPS ドライバーが報告したものです。</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>%1 を実行</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 を適用</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Watches UPSes through NUT servers, shows them in the system tray, and runs your shutdown rules when the power fails.</source>
        <translation>NUT サーバーを通じて UPS を監視し、システムトレイに表示し、停電時にシャットダウンのルールを実行します。</translation>
    </message>
    <message>
        <source>Monitor without tray or windows (no display needed).</source>
        <translation>トレイもウィンドウも使わずに監視します（ディスプレイ不要）。</translation>
    </message>
    <message>
        <source>Print the diagnostic report (settings, servers, a connection test of each enabled server; no passwords) and exit.</source>
        <translation>診断レポート（設定、サーバー、有効な各サーバーへの接続テスト。パスワードは含まない）を出力して終了します。</translation>
    </message>
    <message>
        <source>With --report: keep this computer&apos;s name and the servers&apos; user names in it.</source>
        <translation>--report と共に: このコンピューターの名前とサーバーのユーザー名を含めます。</translation>
    </message>
    <message>
        <source>Print what the history holds of SERVER (its name or id): per-minute and hourly readings and its outages, or with --events its event log; then exit.</source>
        <translation>SERVER（名前または ID）の履歴の内容を出力します: 1 分ごと・1 時間ごとの測定値と停電、または --events でイベントログ。その後終了します。</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>With --history: how far back, such as 90m, 24h (the default), 7d or 1y.</source>
        <translation>--history と共に: さかのぼる期間。90m、24h（既定）、7d、1y など。</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>With --history: CSV instead of a table.</source>
        <translation>--history と共に: 表ではなく CSV で出力します。</translation>
    </message>
    <message>
        <source>With --history: the event log instead of the readings.</source>
        <translation>--history と共に: 測定値ではなくイベントログを出力します。</translation>
    </message>
    <message>
        <source>With --history: the battery&apos;s age and replace-by date, its last self-tests and the runtime trend of the last year.</source>
        <translation>--history と共に: バッテリーの使用期間と交換期限、最近のセルフテスト、過去 1 年の残り時間の傾向。</translation>
    </message>
    <message>
        <source>Send a test alert through every enabled alert channel, say what each server answered, and exit (1 when one failed).</source>
        <translation>有効なすべての通知チャンネルにテスト通知を送り、各サーバーの応答を表示して終了します（失敗があれば 1）。</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>使い方: </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Unexpected argument: </source>
        <translation>想定外の引数: </translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示します。</translation>
    </message>
</context>
<context>
    <name>WholeServerChecks</name>
    <message>
        <source>Or add several UPSes of this server at once:</source>
        <translation>またはこのサーバーの複数の UPS を一度に追加:</translation>
    </message>
    <message>
        <source>Add All UPSes</source>
        <translation>すべての UPS を追加</translation>
    </message>
    <message>
        <source>Each checked UPS becomes a record with this server&apos;s address, encryption and login (one keyring item for all of them). Only the UPS chosen above powers this %1.</source>
        <translation>チェックした各 UPS は、このサーバーのアドレス、暗号化、ログインを持つ記録になります（キーリングの項目はすべてで 1 つ）。この%1に給電するのは上で選んだ UPS だけです。</translation>
    </message>
    <message>
        <source>UPSes to add</source>
        <translation>追加する UPS</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1を隠す</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1を表示</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Servers</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Shutdown Rules</source>
        <translation>シャットダウンのルール</translation>
    </message>
    <message>
        <source>Orvik Status</source>
        <translation>Orvik の状態</translation>
    </message>
    <message>
        <source>Orvik History</source>
        <translation>Orvik の履歴</translation>
    </message>
    <message>
        <source>Orvik Settings</source>
        <translation>Orvik の設定</translation>
    </message>
</context>
</TS>
