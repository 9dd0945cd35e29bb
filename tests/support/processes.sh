# Sourced by the test launchers: stops the processes they started and returns once those have
# ended, so that nothing a launcher started outlives it (a bus daemon that forked away from us
# included, which `wait` cannot wait for).
#   stop_processes PID...
stop_processes() {
    local pid alive
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
    done
    # A tenth of a second at a time, for two seconds; then whatever is left is killed.
    for _ in $(seq 20); do
        alive=()
        for pid in "$@"; do
            # A process that ended but nobody reaped yet is a zombie: it runs no more.
            if [ -r "/proc/$pid/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$pid/stat" 2>/dev/null; then
                alive+=("$pid")
            fi
        done
        [ ${#alive[@]} -eq 0 ] && return 0
        sleep 0.1
    done
    kill -9 "${alive[@]}" 2>/dev/null || true
}
