# Writes the names by which a worksheet gives a compound, for the function reference, from the tables of the library:
#
#   awk -f compound_names.awk kernel_constants.h database_constants.h refrigerants/data/*.h
#
# The kernel compounds are listed under their own names as far as n-C5H12 and then n-C6H14 as "C6+", as the worksheet
# lists them at start-up (ListCompoundNames); NaOH has no name there. A test holds this list to the library's.

FNR == 1 { table = "" }
/kKernelCompounds = / { table = "kernel" }
/kDatabaseCompounds = / { table = "database" }
/^}\);/ { table = "" }

table != "" && match($0, /^ *\{ *[0-9]+, *"[^"]+"/) {
  row = substr($0, RSTART, RLENGTH)
  sub(/^ *\{ */, "", row)
  id = row + 0
  sub(/^[0-9]+, *"/, "", row)
  sub(/"$/, "", row)
  if (table == "kernel") {
    if (!kernelDone) kernel[++kernels] = row
    if (row == "n-C5H12") kernelDone = 1
  } else {
    database[++databases] = row
  }
}

/\.identity = \{/ && match($0, /"[^"]+"/) { refrigerant[++refrigerants] = substr($0, RSTART + 1, RLENGTH - 2) }

END {
  print "\n## Compound names\n"
  print "The names by which `Comp` and `Compound` give a compound, in any case. A name that is not listed, such as"
  print "\"iC4H10\", is unknown: `MolComp_` fails with it and `SetMixData_` gives 0.\n"
  print "- Gases and light hydrocarbons: " join(kernel, kernels) ", and `C6+` for n-hexane."
  print "- Other organic compounds: " join(database, databases) "."
  print "- Refrigerants: " join(refrigerant, refrigerants) "."
}

function join(names, count,    text, i) {
  for (i = 1; i <= count; i++) text = text (i > 1 ? ", " : "") "`" names[i] "`"
  return text
}
