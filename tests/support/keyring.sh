# Sourced by the test launchers: starts an unlocked GNOME keyring (Secret Service) on the current
# session bus, in the foreground so that its PID is ours to stop. Sets KEYRING_PID.
#   start_keyring DIR   (DIR: a scratch directory; HOME must already point at a temporary one)
start_keyring() {
    local dir=$1
    printf 'orvik-test' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$dir/keyring.env" 2>/dev/null &
    export KEYRING_PID=$!
    gdbus wait --session --timeout 15 org.freedesktop.secrets
    local line
    line=$(grep '^GNOME_KEYRING_CONTROL=' "$dir/keyring.env" || true)
    [ -n "$line" ] && export "${line?}"
    return 0
}
