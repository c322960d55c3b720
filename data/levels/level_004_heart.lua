
lea_amount = 1;

lea_1	=	{
pos				=	{ 512, 384 };
extra_amount	=	1;
el		=	{
{ id = 10; pos = {5,2}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {5,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {5,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {5,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {5,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {5,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {5,8}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 600; pos = {5,8}; add = 2; num = 1; skin = 0; flag = {0,0}; extra = 0;     id2 = 101; pos2 = {-1,-1}; add2 = 0; num2 = 0; skin2 = 0; flag2 = {0,0}; },
{ id = 10; pos = {6,2}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 13; pos = {6,5}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,8}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,2}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 102; pos = {7,3}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 13; pos = {7,5}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,8}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,2}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,8}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,2}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 13; pos = {9,3}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,8}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 600; pos = {9,8}; add = 1; num = 4; skin = 0; flag = {0,0}; extra = 1; },
{ id = 10; pos = {10,2}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 13; pos = {10,6}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,8}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {11,2}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {11,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {11,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {11,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {11,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {11,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {11,8}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 600; pos = {11,8}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
};

extra_1	=	{
{ id = 12; pos = {6,3}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 12; pos = {9,3}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 12; pos = {9,5}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 12; pos = {11,5}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
};

};


