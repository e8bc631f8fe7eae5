# Draws the balance report's picture: for every count of waves held, the share of each
# strategy's games that held exactly so many, one bar per strategy.
#   gnuplot -e "data='waves.tsv'; out='balance.png'; games='2000 games'" balance.gp
# data: balance --distribution's file (waves, then one column per strategy).

set terminal pngcairo size 1200,560 font "DejaVu Sans,12" background rgb "white"
set output out
set datafile separator "\t"
set title "Waves held before the last health point went, per strategy (".games.")"
set xlabel "waves held"
set ylabel "share of the strategy's games (%)"
set yrange [0:*]
set grid ytics lc rgb "#dddddd"
set key top right box opaque
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set boxwidth 0.9
set xtics nomirror
set ytics nomirror
set border 3
set linetype 1 lc rgb "#1b9e77"
set linetype 2 lc rgb "#d95f02"
set linetype 3 lc rgb "#7570b3"
set linetype 4 lc rgb "#e7298a"
set linetype 5 lc rgb "#66a61e"
set linetype 6 lc rgb "#e6ab02"
set linetype 7 lc rgb "#a6761d"
# The search over build orders, the best a fixed plan does on each seed, comes last.
set linetype 8 lc rgb "#222222"
columns = system("head -1 '".data."' | awk -F'\t' '{print NF}'")
# An empty share draws no bar at all, not a sliver of border.
plot for [c=2:columns] data using (column(c) > 0 ? column(c) : NaN):xtic(1) title columnheader(c)
