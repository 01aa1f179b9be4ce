#!/bin/bash
# Checks the level files beyond what `lantaro level check` reads:
#   - each level's layout rules (size 6..9, colours 4..6, cell digits, collect colours in play,
#     star scores rising, a goal to reach);
#   - each level opens and settles in `lantaro sim` without warnings or errors;
#   - after a run of random swaps every real square that should hold a piece holds one
#     (catches pockets that new pieces cannot reach); warnings printed during the swaps are
#     listed as notes.
# Prints a line per problem and a coverage summary; exits 1 when a problem was found.
#
# usage: tools/check-levels.sh [BUILD_DIR] [FIRST LAST]
set -u
cd "$(dirname "$0")/.."
BIN=${1:-build/release}/lantaro
FIRST=${2:-1}
LAST=${3:-100}
SWAPS=${SWAPS:-400}
SEEDS=${SEEDS:-"1 2 3"}
fail=0

problem() { echo "level $1: $2"; fail=1; }

[ -x "$BIN" ] || { echo "no game binary at $BIN (build the lantaro target first)"; exit 2; }
"$BIN" level check data/Levels || fail=1

for n in $(seq "$FIRST" "$LAST"); do
    f=data/Levels/$n.txt
    [ -f "$f" ] || { problem "$n" "missing $f"; continue; }
    # Layout rules.
    while read -r msg; do problem "$n" "$msg"; done < <(awk '
        /^MODE /        { mode=$2 }
        /^SIZE /        { split($2,a,"/"); cols=a[1]; rows=a[2] }
        /^LIMIT /       { split($2,a,"/"); limk=a[1]; lim=a[2] }
        /^COLOR LIMIT / { col=$3 }
        /^STARS /       { split($2,s,"/") }
        /^COLLECT COUNT / { split($3,cnt,"/") }
        /^COLLECT ITEMS / { split($3,it,"/") }
        /^[0-9][0-9]( |$)/ {
            r++; if (NF != cols) print "row " r " has " NF " cells, not " cols
            for (i = 1; i <= NF; i++) {
                sq = substr($i,1,1); ob = substr($i,2,1)
                if (sq !~ /^[0125]$/) print "row " r " cell " i ": square " sq
                if (ob !~ /^[013467]$/) print "row " r " cell " i ": obstacle " ob
                if (sq == 0 && ob != 0 && ob != 1) print "row " r " cell " i ": obstacle on a hole"
                if (sq != 0) real++
                if (sq == 2) blocks += 1; if (sq == 5) blocks += 2
            }
        }
        END {
            if (rows != r) print "SIZE says " rows " rows, the grid has " r
            if (cols < 6 || cols > 9 || rows < 6 || rows > 9) print "size " cols "x" rows " is outside 6..9"
            if (col < 4 || col > 6) print "colour limit " col " is outside 4..6"
            if (limk != 0 && limk != 1) print "limit kind " limk
            if (lim < 1) print "limit " lim
            if (!(s[1] > 0 && s[1] < s[2] && s[2] < s[3])) print "star scores " s[1] "/" s[2] "/" s[3] " do not rise"
            if (mode == 3 && blocks == 0) print "a blocks level without blocks"
            if (mode == 1 || mode == 2) {
                if (cnt[1] + cnt[2] < 1) print "nothing to collect"
                for (j = 1; j <= 2; j++) if (cnt[j] > 0) {
                    if (mode == 1 && (it[j] < 1 || it[j] > col)) print "collect slot " j " colour " it[j] " is not in play"
                    if (mode == 2 && it[j] != 1 && it[j] != 2) print "ingredient slot " j " kind " it[j]
                }
            }
            if (mode < 0 || mode > 3) print "mode " mode
        }' "$f")
    # Opens and settles.
    out=$("$BIN" sim --level "$n" --seed 1 2>&1 >/dev/null)
    [ -n "$out" ] && problem "$n" "sim says: $(echo "$out" | head -3 | tr '\n' ' ')"
    # Random swaps, then look for squares left empty.
    for seed in $SEEDS; do
        moves=$(awk -v seed="$seed$n" -v k="$SWAPS" -v c="$(sed -n 's/^SIZE \([0-9]*\)\/\([0-9]*\).*/\1 \2/p' "$f")" '
            BEGIN { srand(seed); split(c, d, " "); for (i = 0; i < k; i++)
                printf "%d,%d,%s ", int(rand()*d[1]), int(rand()*d[2]), substr("LRUD", int(rand()*4)+1, 1) }')
        json=$("$BIN" sim --level "$n" --seed "$seed" --json --moves "$moves" 2>/tmp/lantaro-check-err.$$)
        rc=$?
        err=$(cat /tmp/lantaro-check-err.$$); rm -f /tmp/lantaro-check-err.$$
        [ $rc -ne 0 ] && problem "$n" "sim with swaps (seed $seed) exits $rc"
        # Warnings during play are reported but are the game's to fix, not the level's.
        [ -n "$err" ] && echo "level $n: note: seed $seed, $(echo "$err" | wc -l) warning(s) during the swaps, e.g. $(echo "$err" | head -1)"
        while read -r msg; do
            case $msg in note:*) echo "level $n: seed $seed: $msg" ;; *) problem "$n" "seed $seed: $msg" ;; esac
        done < <(echo "$json" | awk '
            /"board"/   { mode = "b"; r = 0; next }
            /"squares"/ { mode = "s"; r = 0; next }
            /\]/        { mode = "" }
            mode != "" && /"/ { gsub(/[",]/, ""); sub(/^ */, ""); r++; rowtxt[mode, r] = $0; nr = r }
            /"moveID"/  { gsub(/[^0-9]/, ""); made = $0 }
            END {
                for (i = 1; i <= nr; i++) {
                    nb = split(rowtxt["b", i], b, " "); split(rowtxt["s", i], s, " ")
                    for (j = 1; j <= nb; j++) sq[i, j] = s[j]
                    for (j = 1; j <= nb; j++) cell[i, j] = b[j]
                }
                for (i = 1; i <= nr; i++) for (j = 1; j <= nb; j++) {
                    if (cell[i, j] != "." || sq[i, j] == 0 || sq[i, j] == 4 || sq[i, j] == 6 || sq[i, j] == 7) continue
                    # A pocket under spreading thriving refills once it is broken: a note.
                    # So does one under such a pocket.
                    if (i > 1 && (sq[i-1, j] == 7 || sq[i-1, j-1] == 7 || sq[i-1, j+1] == 7 ||
                                  waits[i-1, j] || waits[i-1, j-1] || waits[i-1, j+1])) {
                        waits[i, j] = 1
                        print "note: square row " i-1 " col " j-1 " waits under thriving after " made " moves"
                    } else
                        print "square row " i-1 " col " j-1 " is empty after " made " moves"
                }
            }')
    done
done

# Coverage of the whole set.
awk '
    function tally(k) { if (holes) hole++; for (k in ob) obs[k]++ }
    FNR == 1 { if (n) tally(); n++; holes = 0; split("", ob) }
    /^MODE /        { goal[$2]++ }
    /^LIMIT /       { split($2,a,"/"); lim[a[1]]++ }
    /^COLOR LIMIT / { colours[$3]++ }
    /^SIZE /        { split($2,a,"/"); if (a[1] == a[2]) size[a[1] "x" a[2]]++; else size["other"]++ }
    /^[0-9][0-9]( |$)/ { for (i = 1; i <= NF; i++) {
        sq = substr($i,1,1); o = substr($i,2,1)
        if (sq == 0) holes = 1; if (sq == 2) ob["block"] = 1; if (sq == 5) ob["two-layer"] = 1
        if (o == 3) ob["wire"] = 1; if (o == 4) ob["solid"] = 1; if (o == 6) ob["undestroyable"] = 1
        if (o == 7) ob["thriving"] = 1 } }
    END {
        if (n) tally()
        printf "%d levels; goals score %d, collect %d, ingredients %d, blocks %d; moves %d, time %d\n",
            n, goal[0], goal[1], goal[2], goal[3], lim[0], lim[1]
        printf "colours 4: %d, 5: %d, 6: %d; sizes 6x6 %d, 7x7 %d, 8x8 %d, 9x9 %d, other %d; holes %d\n",
            colours[4], colours[5], colours[6], size["6x6"], size["7x7"], size["8x8"], size["9x9"], size["other"], hole
        printf "block %d, two-layer %d, wire %d, solid %d, undestroyable %d, thriving %d\n",
            obs["block"], obs["two-layer"], obs["wire"], obs["solid"], obs["undestroyable"], obs["thriving"]
    }' $(for n in $(seq "$FIRST" "$LAST"); do [ -f data/Levels/$n.txt ] && echo data/Levels/$n.txt; done)
exit $fail
