uin = 101
name = { "a1994505", "Ann", "", "", "", "" }
is_live = { true, true, false, false, false, false }
slot = { 0, 1, 2, 3, 4, 5 }
res_need = { { 1, 2, 3 }, { 4, 5, 6 } }
