# Reads include/kalvor/kalvor.h and writes its exports in another form, so that no second list is kept by hand.
#
#   awk -v form=FORM -f exports.awk kalvor.h
#
#   bas    the VBA module through which a workbook reaches the DLL
#   docs   the function reference
#   list   a line KALVOR_EXPORT(name, "parameter", ...) for each, for tests that call them all
#
# In the header "//= Title" opens a family, the "//" lines under it describe the family, and "///" lines an export.

BEGIN {
  vbaType["double"] = "Double"
  vbaType["int32_t"] = vbaType["KalvorFlag8"] = vbaType["KalvorFlag16"] = "Long"
  vbaType["KalvorVariant"] = vbaType["KalvorVariant*"] = "Variant"
  # Words that VBA keeps for itself.
  vbaName["Option"] = "Choice"
  vbaName["Name"] = "ItemName"

  if (form == "bas") {
    ORS = "\r\n"
    print "Attribute VB_Name = \"Kalvor\""
    print "' The functions of Kalvor.dll. Generated from kalvor.h; do not edit."
    print "Option Explicit"
  } else if (form == "docs") {
    print "# Functions\n"
    print "Generated from `include/kalvor/kalvor.h` by `scripts/update-docs`; do not edit.\n"
    print "Pressures are in bar and temperatures in degrees Celsius unless stated; specific properties are per kg."
    print "[Errors and flowsheets](workbooks.md) explains the error values."
  }
}

/^\/\/= / {
  inFamilyText = 1
  if (form == "bas") print ORS "' " substr($0, 5)
  if (form == "docs") print "\n## " substr($0, 5) "\n"
  tableOpen = 0
  next
}

/^\/\/\/ / { meaning = meaning (meaning == "" ? "" : " ") substr($0, 5); inFamilyText = 0; next }

/^\/\// { if (inFamilyText && form == "docs") print substr($0, 4); next }

/^KALVOR_API / {
  declaration = $0
  while (declaration !~ /;$/ && (getline line) > 0) declaration = declaration " " line
  if (meaning == "") fail("no description: " declaration)
  parse(declaration)
  if (form == "bas") writeDeclare()
  if (form == "docs") writeRow()
  if (form == "list") writeListLine()
}

{ meaning = ""; inFamilyText = 0 }

function fail(problem) {
  print FILENAME ":" FNR ": " problem > "/dev/stderr"
  exit 1
}

# Sets result, name, count, argumentType[] and argumentName[]. The address of a variant result is no argument to VBA.
function parse(text,    word, words, i) {
  gsub(/[(),;]/, " ", text)
  words = split(text, word, " ")
  result = word[2]
  name = word[4]
  if (result != "void" && !(result in vbaType)) fail("unknown type " result)
  count = 0
  for (i = result == "KalvorVariant*" ? 7 : 5; i < words; i += 2) {
    if (!(word[i] in vbaType)) fail("unknown type " word[i])
    argumentType[++count] = word[i]
    argumentName[count] = word[i + 1]
  }
}

function writeDeclare(    list, i, argument) {
  for (i = 1; i <= count; i++) {
    argument = argumentName[i] in vbaName ? vbaName[argumentName[i]] : argumentName[i]
    list = list (i > 1 ? ", " : "") "ByVal " argument " As " vbaType[argumentType[i]]
  }
  print "Public Declare PtrSafe " (result == "void" ? "Sub " : "Function ") name " Lib \"Kalvor.dll\" (" list ")" \
        (result == "void" ? "" : " As " vbaType[result])
}

function writeRow(    list, i) {
  if (!tableOpen++) print "\n| function | meaning |\n|---|---|"
  for (i = 1; i <= count; i++) list = list (i > 1 ? ", " : "") argumentName[i]
  gsub(/\|/, "\\|", meaning)
  print "| `" name "(" list ")` | " meaning " |"
}

function writeListLine(    list, i) {
  for (i = 1; i <= count; i++) list = list ", \"" argumentName[i] "\""
  print "KALVOR_EXPORT(" name (count ? list : ",") ")"
}
