cmake_minimum_required(VERSION 3.16)
# Packs the page into one file, CEL: the template index.html with its styles,
# its code, the examples and the compiled tool (MOTOR) written into it.
# Run as cmake -DFORRAS=... -DPELDAK=... -DMOTOR=... -DCEL=... -DVERSION=... -P.

function(olvas valtozo fajl)
  file(READ ${fajl} szoveg)
  # Inside a script element, these would end it or change how it is parsed.
  string(TOLOWER "${szoveg}" kicsi)
  foreach(tilos "</script" "<!--")
    string(FIND "${kicsi}" "${tilos}" hol)
    if(NOT hol EQUAL -1)
      message(FATAL_ERROR "${fajl} holds ${tilos}, which cannot stand inside a script element")
    endif()
  endforeach()
  set(${valtozo} "${szoveg}" PARENT_SCOPE)
endfunction()

# A JSON string of an example's bytes; '<' escaped so that no text can end
# the script element. The examples are plain ASCII text.
function(json_szoveg valtozo szoveg)
  string(REPLACE "\\" "\\\\" szoveg "${szoveg}")
  string(REPLACE "\"" "\\\"" szoveg "${szoveg}")
  string(REPLACE "\r" "\\r" szoveg "${szoveg}")
  string(REPLACE "\n" "\\n" szoveg "${szoveg}")
  string(REPLACE "\t" "\\t" szoveg "${szoveg}")
  string(REPLACE "<" "\\u003c" szoveg "${szoveg}")
  set(${valtozo} "\"${szoveg}\"" PARENT_SCOPE)
endfunction()

file(GLOB fajlok RELATIVE ${PELDAK} ${PELDAK}/*.txt)
list(SORT fajlok)
set(peldak "")
foreach(fajl ${fajlok})
  file(READ ${PELDAK}/${fajl} tartalom)
  json_szoveg(nev "${fajl}")
  json_szoveg(tartalom "${tartalom}")
  if(peldak)
    string(APPEND peldak ",\n")
  endif()
  string(APPEND peldak "  ${nev}: ${tartalom}")
endforeach()

file(READ ${FORRAS}/index.html oldal)
file(READ ${FORRAS}/oldal.css stilus)
set(kod "const PELDAK = {\n${peldak}\n};\n")
foreach(resz szovegek.js adag.js nezet.js link.js terv.js jegy.js oldal.js)
  olvas(szoveg ${FORRAS}/${resz})
  string(APPEND kod "${szoveg}")
endforeach()
olvas(motor ${MOTOR})
olvas(munkas ${FORRAS}/munkas.js)

string(REPLACE "/*STILUS*/" "${stilus}" oldal "${oldal}")
string(REPLACE "/*OLDAL*/" "${kod}" oldal "${oldal}")
string(REPLACE "/*MOTOR*/" "${motor}\n${munkas}" oldal "${oldal}")
string(REPLACE "@VERSION@" "${VERSION}" oldal "${oldal}")
file(WRITE ${CEL} "${oldal}")
