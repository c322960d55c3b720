next_uin = 3;
active_num = 1;
is_live = { 1,1,0,0,0,0 };
name = { "Ann","Bo 2","","","","" };
slot = { 0,1,2,3,4,5 };