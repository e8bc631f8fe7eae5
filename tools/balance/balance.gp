# Draws the balance report's picture: for every count of waves held, the share of each
# strategy's games that held exactly so many, one line per strategy; the search over
# build orders, the best a fixed plan does on each seed, in black and thicker.
#   gnuplot -e "data='waves.tsv'; out='balance.png'; games='2000 games'" balance.gp
# data: balance --distribution's file (waves, then one column per strategy).

set terminal pngcairo size 1300,600 font "DejaVu Sans,12" background rgb "white"
set output out
set datafile separator "\t"
set title "Waves held before the last health point went, per strategy (".games.")"
set xlabel "waves held"
set ylabel "share of the strategy's games (%)"
set yrange [0:*]
set xrange [-0.5:*]
set grid xtics ytics lc rgb "#dddddd"
set key outside right top box
set xtics 1 nomirror
set ytics nomirror
set border 3
set linetype 1 lc rgb "#1b9e77" lw 2 pt 7 ps 0.8
set linetype 2 lc rgb "#d95f02" lw 2 pt 7 ps 0.8
set linetype 3 lc rgb "#7570b3" lw 2 pt 7 ps 0.8
set linetype 4 lc rgb "#e7298a" lw 2 pt 7 ps 0.8
set linetype 5 lc rgb "#66a61e" lw 2 pt 7 ps 0.8
set linetype 6 lc rgb "#e6ab02" lw 2 pt 7 ps 0.8
set linetype 7 lc rgb "#a6761d" lw 2 pt 7 ps 0.8
set linetype 8 lc rgb "#000000" lw 4 pt 5 ps 1.0
columns = system("head -1 '".data."' | awk -F'\t' '{print NF}'")
# The last column is the search over build orders when the run has it.
best = system("head -1 '".data."' | awk -F'\t' '{print $NF}'") eq "best-order"
plot for [c=2:columns] data using 1:c with linespoints \
  lt ((best && c == columns) ? 8 : c - 1) title columnheader(c)
